#!/usr/bin/env bash
# Runs the native tests of one folder of tests/ (and its subfolders) from an existing build:
#   tests/run_folder.sh tests/levels [BUILD_DIR]
# BUILD_DIR defaults to build/native; build/sanitize runs them under the sanitizers. The
# tests are picked by the suite names their files declare (TEST, TEST_F, TEST_P).
set -euo pipefail
cd "$(dirname "$0")/.."

folder=${1:?usage: tests/run_folder.sh tests/FOLDER [BUILD_DIR]}
build=${2:-build/native}
[ -x "$build/game_tests" ] || {
    echo "No $build/game_tests: build it first (tests/README.md says how)" >&2
    exit 1
}

suites=$(grep -rhoE --include='*_test.cpp' '^[[:space:]]*TEST(_F|_P)?\([[:space:]]*[A-Za-z0-9_]+' "$folder" |
    sed -E 's/.*\([[:space:]]*//' | sort -u)
[ -n "$suites" ] || {
    echo "No tests declared under $folder" >&2
    exit 1
}
# A parameterized suite runs as PREFIX/Suite.Name/N.
filter=$(for suite in $suites; do printf '%s.*:*/%s.*:' "$suite" "$suite"; done)
exec "$build/game_tests" --gtest_filter="${filter%:}" --gtest_brief=1
