#!/usr/bin/env bash
# What game.wasm holds, by size: builds the web game with its function names kept (into
# build/web-profile, or $WEB_PROFILE_DIR) and lists its sections and largest functions with
# tools/web/wasm_sizes.py. Arguments go to wasm_sizes.py (--top N).
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/ensure_packages.sh emscripten cmake ninja-build g++ nlohmann-json3-dev nodejs binutils python3 esbuild librsvg2-bin
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
build_dir=${WEB_PROFILE_DIR:-build/web-profile}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    emcmake cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DGAME_WEB_PROFILE=ON >/dev/null
fi
cmake --build "$build_dir" -j "$(nproc)" --target game_web >/dev/null
tools/web/wasm_sizes.py "$build_dir/site/game.wasm" "$@"
