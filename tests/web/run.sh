#!/usr/bin/env bash
# The browser tests: builds the web game when it is stale, installs the test's npm packages
# when missing, and runs tests/web/*.test.mjs (or what is given, see the end) in headless
# Chromium (Debian's, found on PATH or given as CHROMIUM_PATH). Exits non-zero when a test
# fails. Screenshots and measured figures go to test-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/web/browser_env.sh

# Arguments, when given, go to node --test in place of every file: test files of tests/web
# and options such as --test-name-pattern=REGEX.
[ $# -gt 0 ] || set -- ./*.test.mjs
rm -f ../../test-artifacts/web-metrics.json
node --test --test-concurrency=1 "$@"
