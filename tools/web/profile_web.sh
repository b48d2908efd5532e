#!/usr/bin/env bash
# What the game's code holds, by size: builds the web game with its function names kept (into
# build/web-profile, or $WEB_PROFILE_DIR) and lists the sections and largest functions of the
# first download (game.wasm) and of the rest with tools/web/wasm_sizes.py. Arguments go to
# wasm_sizes.py (--top N).
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/ensure_packages.sh emscripten binaryen cmake ninja-build g++ nlohmann-json3-dev nodejs binutils python3 esbuild librsvg2-bin
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
build_dir=${WEB_PROFILE_DIR:-build/web-profile}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    emcmake cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DGAME_WEB_PROFILE=ON >/dev/null
fi
cmake --build "$build_dir" -j "$(nproc)" >/dev/null
# The first download, then the rest of the code (split_wasm.py; this build keeps the names).
for wasm in "$build_dir/site/game.wasm" "$build_dir"/site/game-*.wasm; do
    tools/web/wasm_sizes.py "$wasm" "$@"
done
