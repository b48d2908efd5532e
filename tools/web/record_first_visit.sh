#!/usr/bin/env bash
# Writes platform/backend/web/first_visit_functions.txt, the functions of the game that the web
# build keeps in the first download: builds the web game when stale, plays a new player's
# first visit (tests/web/support/first_visit.mjs) in Chinese and English in headless Chromium
# on the link's game.wasm that records which functions run, and lists those. Run it after
# changes to what the first screens run; a list out of date costs bytes or a short wait, never
# the game (tests/web/deferred_code.test.mjs warns of it).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
source tests/web/browser_env.sh

build_dir=$root/${WEB_BUILD_DIR:-build/web}
record=$build_dir/first-visit-record
rm -rf "$record"
mkdir -p "$record"
cp -r "$build_dir/site" "$record/site"
# The whole program, made to record: the page runs it as it would the first download.
cp "$build_dir/link/game.wasm" "$record/site/game.wasm"
node support/record_first_visit.mjs "$record/site" "$record"
wasm-split --merge-profiles "$record"/*.profile -o "$record/first-visit.profile"
python3 "$root/platform/backend/web/split_wasm.py" list "$build_dir/link/game.wasm.orig" \
    "$record/first-visit.profile" "$root/platform/backend/web/first_visit_functions.txt"
