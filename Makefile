BUILD_DIR ?= build
ASAN_BUILD_DIR ?= build-asan
TSAN_BUILD_DIR ?= build-tsan
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# Where `make install` puts the app and `make uninstall` takes it away: under your home by default,
# so no root is needed.
PREFIX ?= $(HOME)/.local

# Leak checking stays off: Qt, fontconfig and GLib keep process-lifetime allocations that it
# would report on every test.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: deps configure build test test-asan test-tsan run bench startup-time install uninstall clean

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The tests spend most of their time waiting (on frames, timers, other processes and buses), not on
# a core: twice as many as there are cores run at once.
TEST_JOBS ?= $(shell echo $$((2 * $(JOBS))))
test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(TEST_JOBS)

# Sanitizer builds make only what the tests run (no benchmarks, no layer link checks), copy the theme
# folders of the plain build instead of rendering them under the sanitizer, and reuse ccache's
# objects, so a run after a change costs the changed files and the tests.
SANITIZER_CONFIGURE = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_TESTS_ONLY=ON \
	-DQB_PREBUILT_THEMES_DIR=$(abspath $(BUILD_DIR))/share/quenterbloom

# The whole suite under AddressSanitizer and UBSan, in its own build folder. Slower than `make test`,
# so it stays out of `make test`; run it before a release or as a CI step of its own.
test-asan: build
	cmake -S . -B $(ASAN_BUILD_DIR) $(SANITIZER_CONFIGURE) -DQB_SANITIZE=address
	$(SANITIZER_ENV) cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	cd $(ASAN_BUILD_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# ThreadSanitizer over the code that hands work to other threads: the account client, the folder
# apply and the thumbnail view. Qt, GLib and libdbus are not built with it, so what they access
# themselves is left out (ignore_noninstrumented_modules), and tests/tsan.supp lists what Qt orders
# out of its sight; the longest history keeps both stacks of a report. Tests start other programs
# through QProcess, whose child only calls exec: it may go on after a fork of the threaded test
# (die_after_fork=0).
TSAN_TESTS = ^(account\.AccountService.*|platform\.SharedImageFaultInTest|appmodel_bus\.(FolderApplyWorkflow|AppModelFolderApply|FolderBatchSwappedFolder|FolderBatchParentRename|FolderBatchEnding|FolderBatchMetadataService)Test|ui\.(EmojiThumbnailView|FirstFrameTypefaces)Test)$$
TSAN_ENV = TSAN_OPTIONS=suppressions=$(CURDIR)/tests/tsan.supp:halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:history_size=7:die_after_fork=0
test-tsan: build
	cmake -S . -B $(TSAN_BUILD_DIR) $(SANITIZER_CONFIGURE) -DQB_SANITIZE=thread
	$(TSAN_ENV) cmake --build $(TSAN_BUILD_DIR) -j $(JOBS) --target qb_test_account qb_test_platform qb_test_appmodel_bus qb_test_ui
	cd $(TSAN_BUILD_DIR) && $(TSAN_ENV) ctest --output-on-failure -j $(JOBS) -R '$(TSAN_TESTS)'

run: build
	./scripts/run-app $(BUILD_DIR)/src/quenterbloom

bench: build
	./scripts/with-session-bus $(BUILD_DIR)/bench/qb_bench

# Exec to first frame against a bare Qt Quick window, software and OpenGL, under a session bus (a
# private one when there is none); add --trace for the steps.
startup-time: build
	./scripts/time-startup $(BUILD_DIR) --rounds 9

install: build
	cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

uninstall: configure
	cmake -DPREFIX="$(PREFIX)" -P $(BUILD_DIR)/uninstall.cmake

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(TSAN_BUILD_DIR)
