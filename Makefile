# The README's commands. Each one installs what is missing first.
BUILD_DIR ?= build/default
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# The short fuzz run that `make test` ends with: each target from its seeds.
TEST_FUZZ_SECONDS ?= 20

.PHONY: deps build run test asan-test bench fuzz package clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	@scripts/run-app $(BUILD_DIR)/parolario

# Every test: the suite, the suite again under the sanitizers, and a short
# run of every fuzz target, one after the other.
test: build
	@ctest --preset default -j $(JOBS)
	@$(MAKE) --no-print-directory asan-test
	@scripts/fuzz $(TEST_FUZZ_SECONDS)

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

# The Debian package, from a release build installed under /usr.
package: deps
	@cmake --preset package >/dev/null
	@cmake --build --preset package -j $(JOBS)
	@cd build/package && cpack
	@ls build/package/parolario_*.deb

clean:
	rm -rf build
