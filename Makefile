# The two commands of the README: `make play` and `make test`.
PRESET ?= release
TEST_PRESET ?= ci
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PLAY_ARGS ?=

.PHONY: play test deps build build-test bench clean web serve-web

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

# BISTRO_WEB_TESTS=1 also builds the browser version first (tools and
# libraries included), so the browser test runs instead of being skipped.
test: build-test
	@if [ "$$BISTRO_WEB_TESTS" = 1 ]; then scripts/build-web.sh; fi
	@ctest --preset $(TEST_PRESET) -j $(JOBS)

bench: build
	@scripts/bench.sh build/$(PRESET)

# The browser version in build/web/, and a loopback server to play it.
WEB_PORT ?= 8080
web:
	@scripts/build-web.sh

serve-web: web
	@scripts/serve-web.sh $(WEB_PORT)

clean:
	@rm -rf build
