#!/usr/bin/env bash
# Where a frame of level 1's play view spends its script time (bench/web/frame_profile.mjs): a
# sampling CPU profile in headless Chromium, by file and by function, the page's scripts and
# game.wasm alike. Runs on the build that keeps the function names (build/web-profile, or
# $WEB_PROFILE_DIR, shared with tools/web/profile_web.sh), with the scripts as written. Arguments
# go to the profile (--seconds S, --settle S, --top N, --throttle R).
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/ensure_packages.sh emscripten binaryen cmake ninja-build g++ nlohmann-json3-dev nodejs python3 esbuild librsvg2-bin
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
build_dir=${WEB_PROFILE_DIR:-build/web-profile}
emcmake cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DGAME_WEB_PROFILE=ON \
    -DGAME_WEB_MINIFY=OFF >/dev/null
# The browser set-up builds what is stale there.
export WEB_BUILD_DIR=$build_dir
source tests/web/browser_env.sh
node ../../bench/web/frame_profile.mjs "$@"
