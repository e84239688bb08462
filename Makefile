# Entry points: `make test` runs every test under the sanitisers, `make play` starts the game.
.PHONY: deps test play headless bench clang fuzz clean

deps:
	@./cmake/install-deps.sh

test: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

headless: deps
	cmake --preset release
	cmake --build --preset release --target yamikin-headless

# The player's own data folder, as the game itself would choose it; `make play DATA_DIR=/tmp/fresh` starts afresh,
# `make play ARGS=--gallery` passes options on. The headless driver is built along, so the hint the game prints on a
# machine without a display runs as printed.
DATA_DIR ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/yamikin
play: deps
	cmake --preset release
	cmake --build --preset release --target yamikin yamikin-headless
	./build/release/src/frontends/sdl/yamikin --data-dir "$(DATA_DIR)" $(ARGS)

# A day of the market fast-forwarded headless; the window against a bare SDL program: start-up with all cores and
# pinned to two, idle CPU and peak memory over a minute of the title (FRAMES=600 for a shorter run), the steady
# frame; then the frames' allocations.
bench: deps
	cmake --preset release
	cmake --build --preset release --target yamikin_bench yamikin_sdl_bench yamikin bare_sdl_program process_meter \
	  steady_frame_allocations yamikin-headless
	./build/release/bench/yamikin_bench
	./build/release/bench/yamikin_sdl_bench
	./bench/headless_day.sh build/release
	./bench/window_bench.sh build/release
	./build/release/bench/steady_frame_allocations

clang: deps
	@./cmake/install-deps.sh clang-14 libc++-14-dev libc++abi-14-dev
	cmake --preset clang
	cmake --build --preset clang

# Every fuzz target (fuzz/) built with clang's libFuzzer and the address and undefined-behaviour sanitisers, each run
# for FUZZ_SECONDS from its corpus; fails on any crash, hang or sanitiser report. `make fuzz FUZZ_SECONDS=600` for a
# long run; fuzz/run.sh runs chosen targets.
FUZZ_SECONDS ?= 60
fuzz: deps
	@./cmake/install-deps.sh clang-14 libclang-rt-14-dev
	cmake --preset fuzz
	cmake --build --preset fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) ./fuzz/run.sh build/fuzz

clean:
	rm -rf build
