BUILD_DIR ?= build
ASAN_BUILD_DIR ?= build-asan
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# Where `make install` puts the app and `make uninstall` takes it away: under your home by default,
# so no root is needed.
PREFIX ?= $(HOME)/.local

# Leak checking stays off: Qt, fontconfig and GLib keep process-lifetime allocations that it
# would report on every test.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: deps configure build test test-asan run bench install uninstall clean

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole suite under AddressSanitizer and UBSan, in its own build folder. Slower than `make test`,
# so it stays out of `make test`; run it before a release or as a CI step of its own.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_SANITIZE=ON
	$(SANITIZER_ENV) cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	cd $(ASAN_BUILD_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

run: build
	./scripts/run-app $(BUILD_DIR)/src/quenterbloom

bench: build
	./scripts/with-session-bus $(BUILD_DIR)/bench/qb_bench

install: build
	cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

uninstall: configure
	cmake -DPREFIX="$(PREFIX)" -P $(BUILD_DIR)/uninstall.cmake

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR)
