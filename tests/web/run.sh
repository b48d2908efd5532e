#!/usr/bin/env bash
# The browser tests: builds the web game when it is stale, installs the test's npm packages
# when missing, and runs tests/web/*.test.mjs in headless Chromium (Debian's, found on PATH or
# given as CHROMIUM_PATH). Exits non-zero when a test fails. Screenshots and measured figures
# go to test-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/../.."

packages=(python3 fonts-noto-cjk fonts-noto-color-emoji)
[ -n "${CHROMIUM_PATH:-}" ] || packages+=(chromium)
# Node.js and npm may come from elsewhere than Debian (its npm conflicts with such a Node.js):
# only a machine without them gets Debian's.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)
tools/ensure_packages.sh "${packages[@]}"
# playwright-core needs Node.js 20.
if ! node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)'; then
    echo "The browser tests need Node.js 20 or later; this is $(node --version)" >&2
    exit 1
fi

tools/web/build_web.sh

cd tests/web
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
rm -f ../../test-artifacts/web-metrics.json
node --test --test-concurrency=1 ./*.test.mjs
