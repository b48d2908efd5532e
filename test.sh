#!/usr/bin/env bash
# Builds everything and runs every test: the tree's own rules (include layering, format),
# native (plain and with sanitizers), the benchmarks, and the browser tests in headless
# Chromium. Every stage runs: a missing tool or target stops the run with the line that
# installs it. Installs what it needs on a fresh Debian 12 machine.
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc)
tools/ensure_packages.sh build-essential cmake ninja-build libgtest-dev libgmock-dev \
    libbenchmark-dev nlohmann-json3-dev clang-format

echo "== the tree's rules: include layering and format"
tools/check_layers.sh
tools/check_format.sh

# ccache, where the machine has it, makes a rebuild after a small change quick; the run does
# not need it.
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=)
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
configure() {  # configure DIR [cmake args...]
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
}

# ctest fails when it finds no test: a build that lost its tests must not pass.
run_ctest() {  # run_ctest DIR
    ctest --test-dir "$1" --output-on-failure --no-tests=error -j "$jobs"
}

echo "== native build and tests"
configure build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/native -j "$jobs"
run_ctest build/native

echo "== native tests with AddressSanitizer and UndefinedBehaviorSanitizer"
configure build/sanitize -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON
cmake --build build/sanitize -j "$jobs" --target game_tests game_runner
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest build/sanitize

echo "== soak: ten minutes of random play under the sanitizers (the README has the long one)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    build/sanitize/game_runner --soak --seed 1 --frames 36000 --assets assets |
    grep -Ev "^soak: part|^frame [0-9]+ (warning|error \(by design\)):"

echo "== fuzzers, a short run (tests/fuzz/run.sh --seconds S runs them for longer)"
tests/fuzz/run.sh

echo "== benchmarks (figures only; nothing is asserted)"
build/native/game_bench --benchmark_min_time=0.05
tools/web/bench_web.sh --seconds 1 --runs 1

echo "== browser tests"
tests/web/run.sh
echo "== all tests passed"
