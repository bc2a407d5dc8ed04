# The README's commands. Each one installs what is missing first.
BUILD_DIR ?= build/default
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: deps build run test asan-test bench fuzz clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	@scripts/run-app $(BUILD_DIR)/parolario

test: build
	@ctest --preset default -j $(JOBS)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan-test: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target parolario-bench
	@build/release/bench/parolario-bench

fuzz: deps
	@scripts/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
