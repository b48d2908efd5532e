#!/usr/bin/env bash
# Builds the web game into build/web/site (or $WEB_BUILD_DIR/site) when it is stale; CMake
# decides what is stale. Installs the toolchain on a fresh Debian 12 machine.
set -euo pipefail
cd "$(dirname "$0")/../.."

# g++ and nlohmann-json3-dev: the data compiler the build runs on this machine.
tools/ensure_packages.sh emscripten binaryen cmake ninja-build g++ nlohmann-json3-dev nodejs python3 esbuild librsvg2-bin
# Debian's Emscripten finds its JavaScript optimizer's modules only through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

build_dir=${WEB_BUILD_DIR:-build/web}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    emcmake cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
fi
cmake --build "$build_dir" -j "$(nproc)"
