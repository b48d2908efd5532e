# Sourced from the repository's root by tests/web/run.sh and tools/web/bench_web.sh: installs
# what the browser tests need, builds the web game when it is stale and leaves the shell in
# tests/web with their npm packages installed and Node.js 20 first on PATH.
packages=(python3 fonts-noto-cjk fonts-noto-color-emoji)
[ -n "${CHROMIUM_PATH:-}" ] || packages+=(chromium)
# Node.js and npm may come from elsewhere than Debian (its npm conflicts with such a Node.js):
# only a machine without them gets Debian's.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)
tools/ensure_packages.sh "${packages[@]}"
tools/web/build_web.sh

# The tests run on the Node.js 20 that package-lock.json pins (an optional dependency per
# architecture, so npm fetches only this machine's), whatever Node.js the machine has: Debian
# 12's is 18, older than playwright-core accepts. npm itself may run on that older one.
cd tests/web
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
# npm links no `node` command for it: its binary goes first on PATH.
pinned_node=$(echo node_modules/node-linux-*/bin/node)
[ -x "$pinned_node" ] && PATH=$PWD/$(dirname "$pinned_node"):$PATH
if ! node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)'; then
    echo "The browser tests need Node.js 20 or later; this is $(node --version) and" \
        "tests/web/package.json pins none for $(uname -m)" >&2
    exit 1
fi
