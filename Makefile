# Every target installs what it is missing, configures its CMake preset and builds, so a
# fresh Debian 12 machine needs nothing but `make play` or `make test`.
#   make play ARGS="--scene 2 --windowed"
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test asan web-canary clean

play:
	tools/deps.sh build
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target shamble
	./build/release/src/shamble $(ARGS)

test:
	tools/deps.sh test
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

asan:
	tools/deps.sh test
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

web-canary:
	JOBS=$(JOBS) tools/web-canary.sh

clean:
	rm -rf build
