# The two commands of the README: `make play` and `make test`; `make fuzz`
# and `make soak` for the reliability runs (docs/reliability.md).
PRESET ?= release
TEST_PRESET ?= ci
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PLAY_ARGS ?=
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
FUZZ_WORKERS ?= 1
SOAK_SECONDS ?= 7200
SOAK_KILLS ?= 200

.PHONY: play test deps build build-test bench fuzz soak clean web serve-web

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
	@if [ "$$BISTRO_WEB_TESTS" = 1 ]; then scripts/build-web.sh || [ $$? -eq 75 ]; fi
	@ctest --preset $(TEST_PRESET) -j $(JOBS)

bench: build
	@scripts/bench.sh build/$(PRESET)

# Each libFuzzer target for FUZZ_SECONDS (clang with libFuzzer, ASan, UBSan).
fuzz:
	@scripts/install-deps.sh --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@FUZZ_JOBS=$(FUZZ_JOBS) FUZZ_WORKERS=$(FUZZ_WORKERS) scripts/fuzz.sh build/fuzz $(FUZZ_SECONDS)

# The long runs under AddressSanitizer and UndefinedBehaviorSanitizer: a
# SOAK_SECONDS game-time run with memory sampled every game minute, and
# SOAK_KILLS kills during play.
soak: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@scripts/soak.sh build/asan $(SOAK_SECONDS) $(SOAK_KILLS)

# The browser version in build/web/, and a loopback server to play it.
WEB_PORT ?= 8080
web:
	@scripts/build-web.sh

serve-web: web
	@scripts/serve-web.sh $(WEB_PORT)

clean:
	@rm -rf build
