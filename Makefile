# Entry points: `make test` runs every test under the sanitisers, `make play` starts the game.
.PHONY: deps test play headless bench clang fuzz clean web web-serve

deps:
	@./cmake/install-deps.sh

test: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan
	@$(MAKE) --no-print-directory web-test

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

# The economy curve: the player bot plays the active and the casual strategy (fixed seed, capped in game days) and
# the report goes into docs/economy.md and docs/economy.png (gnuplot draws the plot).
.PHONY: sim
sim: deps
	@./cmake/install-deps.sh gnuplot-nox python3
	cmake --preset release
	cmake --build --preset release --target yamikin-sim
	./bench/sim_economy.sh build/release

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

# The game in a browser page (docs/web.md): the distribution's Emscripten builds the page into build/web/;
# web-serve serves that folder on this machine (WEB_HOST=0.0.0.0 for a phone on the same network).
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080
web:
	@./cmake/install-deps.sh emscripten node-acorn
	emcmake cmake -S . -B build/web-obj -G Ninja -DCMAKE_BUILD_TYPE=Release -DYAMIKIN_TESTS=OFF -DYAMIKIN_SDL=OFF \
	  -DYAMIKIN_WEB_OUT=$(CURDIR)/build/web
	NODE_PATH=/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH} cmake --build build/web-obj

web-serve: web
	./src/frontends/web/serve.sh build/web $(WEB_HOST) $(WEB_PORT)

# The web build's fonts alone (build/web/fonts/: the two weights cut to the game's characters, and their licence).
.PHONY: web-fonts
web-fonts:
	@./cmake/install-deps.sh python3-fonttools python3-brotli
	@py=$$(for p in /usr/bin/python3 python3; do $$p -c 'import fontTools.subset, brotli' 2>/dev/null && echo $$p && break; done); \
	  [ -n "$$py" ] || { echo "web-fonts: no python3 with fontTools and brotli"; exit 1; }; \
	  $$py tools/web/make_fonts.py build/web/fonts

# The web build in the distribution's headless Chromium (tests/web, playwright-core from npm, never a downloaded
# browser): `make test` runs it when Emscripten, Chromium and npm are present and says so when it skips it.
# `make web-bench` measures the page's speed and download size there.
.PHONY: web-test web-bench
WEB_TOOLS_PRESENT = command -v emcc >/dev/null && [ -x /usr/bin/chromium ] && command -v node >/dev/null && command -v npm >/dev/null
tests/web/node_modules/.package-lock.json: tests/web/package-lock.json
	cd tests/web && npm ci --no-audit --no-fund
web-test:
	@if $(WEB_TOOLS_PRESENT); then \
	  $(MAKE) --no-print-directory web tests/web/node_modules/.package-lock.json && node tests/web/browser_test.mjs; \
	else echo "web-test: SKIPPED, the browser test needs emcc (emscripten), /usr/bin/chromium, node and npm"; fi
web-bench: web tests/web/node_modules/.package-lock.json
	node tests/web/web_bench.mjs
web: web-fonts

# A game day of the player bot under the sanitisers, the memory read every game hour (bench/soak.sh, docs/sim.md).
.PHONY: soak
soak: deps
	cmake --preset asan
	cmake --build --preset asan --target yamikin-sim
	./bench/soak.sh build/asan
