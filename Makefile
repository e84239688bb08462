# Entry points: `make test` runs every test under the sanitisers, `make play` starts the game.
.PHONY: deps test play headless bench clang clean

deps:
	@./cmake/install-deps.sh

test: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

headless: deps
	cmake --preset release
	cmake --build --preset release --target yamikin-headless

play: headless
	@echo "The window front end is not built yet; running the headless driver on the start-up script instead."
	./build/release/yamikin-headless --data-dir build/play-data docs/examples/first-start.txt

bench: deps
	cmake --preset release
	cmake --build --preset release --target yamikin_bench
	./build/release/bench/yamikin_bench

clang: deps
	@./cmake/install-deps.sh clang-14 libc++-14-dev libc++abi-14-dev
	cmake --preset clang
	cmake --build --preset clang

clean:
	rm -rf build
