#!/usr/bin/env bash
# The browser benchmark (bench/web/frame_cost.mjs): builds the web game when it is stale and
# prints what a frame of level 1's play view costs next to a reference page, and what a first
# visit downloads. Figures only. Arguments go to the benchmark (--seconds S, --runs N).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/web/browser_env.sh
node ../../bench/web/frame_cost.mjs "$@"
