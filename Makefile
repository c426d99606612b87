# Quick start: `make run` starts the program, `make test` runs every test.
# Both install missing Debian packages, configure and build first.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	@$(BUILD_DIR)/lab14

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

# Speed and memory figures for this machine (a benchmark, not a test): its own
# Xvfb, a RelWithDebInfo build in $(BENCH_BUILD_DIR), a table of medians.
# BENCH_ARGS go to bench/run.py, e.g. BENCH_ARGS="--display 42 --runs 15".
BENCH_BUILD_DIR ?= build-bench
BENCH_ARGS ?=
bench:
	@scripts/install-deps.sh bench
	@cmake -S . -B $(BENCH_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB14_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(BENCH_BUILD_DIR) --parallel $(JOBS)
	@/usr/bin/python3 bench/run.py --build-dir $(BENCH_BUILD_DIR) $(BENCH_ARGS)

clean:
	@rm -rf $(BUILD_DIR) $(BENCH_BUILD_DIR)
