# Every target installs what it is missing, configures its CMake preset and builds, so a
# fresh Debian 12 machine needs nothing but `make play` or `make test`.
#   make play ARGS="--scene 2 --windowed"
JOBS ?= $(shell nproc)
ARGS ?=

# The test builds go through ccache when it is installed (tools/deps.sh test installs it).
CCACHE = $$(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# make serve-web WEB_HOST=0.0.0.0 lets a phone on the same network open the page.
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8000

# make install PREFIX=/usr (DESTDIR=... stages it, as a package build does).
PREFIX ?= /usr/local

# make fuzz FUZZ_SECONDS=600 runs every fuzz target that long (docs/fuzzing.md).
FUZZ_SECONDS ?= 60

# make soak SOAK_SECONDS=3600: every scene under the sanitizers with random input (outside CI).
SOAK_SECONDS ?= 3600

.PHONY: play install bot bench test asan release-check playthrough fuzz soak web-canary web web-check serve-web clean

play:
	tools/deps.sh build
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target shamble
	./build/release/src/shamble $(ARGS)

install:
	tools/deps.sh build
	cmake --preset release -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build --preset release -j $(JOBS) --target shamble
	cmake --install build/release --prefix $(PREFIX)

# The playthrough bot and the benchmarks: make play builds only the game.
bot:
	tools/deps.sh build
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target shamble-bot

bench:
	tools/deps.sh build
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target shamble-bench-horde shamble-bench-scene sprite_bench post_bench level_start_bench startup_bench bare_window
	./build/release/bench/shamble-bench-horde $(ARGS)

test:
	tools/deps.sh test
	cmake --preset dev $(CCACHE)
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

asan:
	tools/deps.sh test
	cmake --preset sanitize $(CCACHE)
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Everything (the game, the tests, the benchmarks) compiled as players get it: the optimiser
# finds warnings the debug build cannot (a null pointer read through, a value maybe unset), and
# warnings are errors here too. CI runs it; the tests run in the debug builds.
release-check:
	tools/deps.sh test
	cmake --preset release $(CCACHE)
	cmake --build --preset release -j $(JOBS)

# Outside CI: the bot plays the campaign from the program's start with each of the three
# controls, then every level with every control, difficulty and a bought gun (a table).
playthrough:
	tools/deps.sh test
	cmake --preset dev $(CCACHE)
	cmake --build --preset dev -j $(JOBS) --target shamble-bot
	failed=0; for controls in touch mouse gamepad; do \
	  home=$$(mktemp -d) && ./build/dev/src/shamble-bot --campaign --controls $$controls --seconds 3000 \
	    --home $$home || failed=1; rm -rf $$home; \
	done; \
	JOBS=$(JOBS) tools/playthrough.sh build/dev; exit $$failed

fuzz:
	tools/deps.sh test
	JOBS=$(JOBS) tools/fuzz.sh $(FUZZ_SECONDS)

soak:
	tools/deps.sh test
	JOBS=$(JOBS) tools/soak.sh $(SOAK_SECONDS)

web-canary:
	JOBS=$(JOBS) tools/web-canary.sh

web:
	JOBS=$(JOBS) tools/web-build.sh

web-check: web
	tools/web-check.sh

serve-web: web
	@echo "Shamble: http://$(WEB_HOST):$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind $(WEB_HOST) --directory build-web

clean:
	rm -rf build build-web
