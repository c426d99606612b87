# Quick start: `make run` starts the program, `make test` runs every test.
# Both install missing Debian packages, configure and build first: `make run`
# what building and running need, `make test` also what the tests need
# (scripts/install-deps.sh names each group and what it is for).

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# `make test-sanitize`: every test again under AddressSanitizer and
# UndefinedBehaviorSanitizer (GCC, SANITIZE_DIR), then a bounded libFuzzer run
# of the number conversions (Clang, FUZZ_DIR). `make fuzz` fuzzes for longer.
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_RUNS ?= 200000
FUZZ_SEED ?= 1
FUZZ_TIME ?= 600

.PHONY: all deps test-deps package-deps configure build run test test-install package update-translations clean test-sanitize fuzz-build fuzz bench longuse screenshots windows windows-qt windows-program test-windows windows-tests

all: build

deps:
	@scripts/install-deps.sh

test-deps:
	@scripts/install-deps.sh test

configure: deps
	@cmake -S . -B $(BUILD_DIR) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

# Only the program: the tests are built by make test.
run: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target lab14
	@$(BUILD_DIR)/lab14

test: test-deps build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

# `make test-install`: the package test, then a real install of the package
# on this machine (root or sudo), checked and removed again: lab14 and
# exactly the packages apt installed for it. `make test` installs nothing.
test-install: test-deps build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -R '^package_contents$$'
	@tests/package_install.sh $(BUILD_DIR)

# Tests labelled nosanitize cannot run meaningfully in the sanitizer build.
test-sanitize: test-deps fuzz-build
	@cmake -S . -B $(SANITIZE_DIR) -DLAB14_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) --parallel $(JOBS)
	@ctest --test-dir $(SANITIZE_DIR) --output-on-failure --parallel $(JOBS) -LE nosanitize
	@ctest --test-dir $(FUZZ_DIR) --output-on-failure --parallel $(JOBS) -L '^fuzz$$'

fuzz-build:
	@scripts/install-deps.sh sanitize
	@cmake -S fuzz -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ \
	    -DFUZZ_RUNS=$(FUZZ_RUNS) -DFUZZ_SEED=$(FUZZ_SEED) -DFUZZ_TIME=$(FUZZ_TIME) >/dev/null
	@cmake --build $(FUZZ_DIR) --parallel $(JOBS)

# Each fuzz target for FUZZ_TIME seconds, side by side.
fuzz: fuzz-build
	@ctest --test-dir $(FUZZ_DIR) --output-on-failure --parallel $(JOBS) -L '^fuzz-long$$'

# The Debian package, build/lab14_<version>-<revision>_<arch>.deb (for
# example lab14_1.0.0-1_amd64.deb), made by CPack with the package group of
# scripts/install-deps.sh (the tests build it too).
package-deps:
	@scripts/install-deps.sh package

package: package-deps build
	@cmake --build $(BUILD_DIR) --target package

# The .ts files of translations/ brought up to date with the program's
# texts by lupdate (new texts come in unfinished, for Qt Linguist).
update-translations: configure
	@cmake --build $(BUILD_DIR) --target update_translations

# Speed and memory figures for this machine (a benchmark, not a test): its own
# Xvfb, a RelWithDebInfo build in $(BENCH_BUILD_DIR), a table of medians with
# each ratio to a bare Qt window passed or failed. It fails only when it could
# not measure.
# BENCH_ARGS go to bench/run.py, e.g. BENCH_ARGS="--display 42 --runs 15".
BENCH_BUILD_DIR ?= build-bench
BENCH_ARGS ?=
bench:
	@scripts/install-deps.sh bench
	@cmake -S . -B $(BENCH_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB14_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(BENCH_BUILD_DIR) --parallel $(JOBS)
	@/usr/bin/python3 bench/run.py --build-dir $(BENCH_BUILD_DIR) $(BENCH_ARGS)

# Long use, also a benchmark: 2,000 rounds of Part I in the real windows under
# its own Xvfb, every tenth going on through saving, the help, the language
# switch and Part II, without and with a screen reader's accessibility bus,
# and whether the resident size stays flat. LONGUSE_ARGS go to
# bench/longuse.py, e.g. LONGUSE_ARGS="--cycles 5000 --bus a11y --whole 5".
LONGUSE_ARGS ?=
longuse:
	@scripts/install-deps.sh bench
	@cmake -S . -B $(BENCH_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB14_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(BENCH_BUILD_DIR) --parallel $(JOBS) --target lab14_bench_longuse
	@/usr/bin/python3 bench/longuse.py --build-dir $(BENCH_BUILD_DIR) $(LONGUSE_ARGS)

# The pictures of the README (docs/*.png): the real program under its own
# Xvfb, driven with xdotool by scripts/screenshots.sh. Run again after a
# change of the look, and look at each picture before committing it.
screenshots: build
	@scripts/install-deps.sh screenshots
	@scripts/screenshots.sh $(BUILD_DIR) docs

# `make windows`: build-windows/lab14.exe, one static 64-bit Windows program,
# cross-built with MinGW-w64, and beside it the ZIP, the setup program and
# the MSI for lab administrators. Qt 6.4.2 for Windows is built once by
# scripts/windows-qt.sh into a cache folder (QT_SOURCE_DIR: see there), and
# each step that builds against it runs under `windows-qt.sh --use`, which
# holds that Qt while the step runs.
# `make test-windows`: the model and ui suites cross-built and run under Wine
# by ctest, then the real lab14.exe and its installers under Wine
# (tests/windows_smoke.sh). Neither is part of `make test` or CI.
WIN_BUILD_DIR ?= build-windows
WIN_TEST_DIR ?= build-windows-tests
WIN_QT = JOBS=$(JOBS) scripts/windows-qt.sh --use
# The test suites' Wine prefix, in their build tree: one per checkout.
WIN_TEST_PREFIX = $(abspath $(WIN_TEST_DIR))/wine
# $(call win_configure,DIR,ARGUMENTS): DIR configured with Ninja against the
# Qt that windows-qt.sh holds; afresh when it was configured against another.
win_configure = toolchain=$$LAB14_QT_PREFIX/lib/cmake/Qt6/qt.toolchain.cmake fresh=; \
    grep -q -x -F "CMAKE_TOOLCHAIN_FILE:FILEPATH=$$toolchain" $(1)/CMakeCache.txt 2>/dev/null || fresh=--fresh; \
    cmake $$fresh -S . -B $(1) -G Ninja -DCMAKE_TOOLCHAIN_FILE=$$toolchain $(2) >/dev/null

windows-qt:
	@scripts/install-deps.sh windows
	@JOBS=$(JOBS) scripts/windows-qt.sh >/dev/null

windows: windows-qt
	@$(WIN_QT) $(MAKE) --no-print-directory windows-program

# Run by `make windows` with its Qt held.
windows-program:
	@$(call win_configure,$(WIN_BUILD_DIR),-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
	@cmake --build $(WIN_BUILD_DIR) --parallel $(JOBS) --target lab14 msi
	@cd $(WIN_BUILD_DIR) && cpack -G "ZIP;NSIS" >/dev/null
	@ls -l $(WIN_BUILD_DIR)/lab14.exe $(WIN_BUILD_DIR)/lab14-*-win64*.*

test-windows: windows
	@$(WIN_QT) $(MAKE) --no-print-directory windows-tests
	@LAB14_WINEPREFIX=$(WIN_TEST_PREFIX) tests/wine_run.sh --prepare
	@ctest --test-dir $(WIN_TEST_DIR) --output-on-failure --parallel $(JOBS) -L '^(model|ui)$$'
	@tests/windows_smoke.sh $(WIN_BUILD_DIR) $(WIN_TEST_DIR)

# Run by `make test-windows` with its Qt held.
windows-tests:
	@$(call win_configure,$(WIN_TEST_DIR),-DCMAKE_BUILD_TYPE=Release \
	    "-DCMAKE_CROSSCOMPILING_EMULATOR=env;LAB14_WINEPREFIX=$(WIN_TEST_PREFIX);$(CURDIR)/tests/wine_run.sh")
	@cmake --build $(WIN_TEST_DIR) --parallel $(JOBS)

clean:
	@rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(BENCH_BUILD_DIR) $(WIN_BUILD_DIR) $(WIN_TEST_DIR)
