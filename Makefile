# The two commands of the README: `make play` and `make test`.
PRESET ?= release
TEST_PRESET ?= ci
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PLAY_ARGS ?=

.PHONY: play test deps build build-test bench clean

deps:
	@scripts/install-deps.sh

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	@scripts/play.sh build/$(PRESET)/src/app/bistro $(PLAY_ARGS)

build-test: deps
	@cmake --preset $(TEST_PRESET) >/dev/null
	@cmake --build --preset $(TEST_PRESET) -j $(JOBS)

test: build-test
	@ctest --preset $(TEST_PRESET) -j $(JOBS)

bench: build
	@scripts/bench.sh build/$(PRESET)

clean:
	@rm -rf build
