#!/usr/bin/env bash
# Builds everything and runs every test: native (plain and with sanitizers), the benchmark
# build, and the browser tests in headless Chromium. Installs what it needs on a fresh
# Debian 12 machine.
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc)
tools/ensure_packages.sh build-essential cmake ninja-build libgtest-dev libgmock-dev \
    libbenchmark-dev nlohmann-json3-dev

configure() {  # configure DIR [cmake args...]
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}

echo "== native build and tests"
configure build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/native -j "$jobs"
ctest --test-dir build/native --output-on-failure -j "$jobs"

echo "== native tests with AddressSanitizer and UndefinedBehaviorSanitizer"
configure build/sanitize -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON
cmake --build build/sanitize -j "$jobs" --target game_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

if [ -x build/native/game_bench ]; then
    echo "== benchmarks (figures only; nothing is asserted)"
    build/native/game_bench --benchmark_min_time=0.05
fi

if [ -x tests/web/run.sh ]; then
    echo "== browser tests"
    tests/web/run.sh
fi
echo "== all tests passed"
