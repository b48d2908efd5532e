#!/usr/bin/env bash
# Builds the web game when it is stale and serves it on http://127.0.0.1:8080/.
#   ./play.sh [--host HOST] [--port PORT] [--https]
# --host 0.0.0.0 reaches a phone on the same network; add --https there, since browsers give
# motion sensors only to secure pages (a self-signed certificate is made on the spot).
set -euo pipefail
cd "$(dirname "$0")"

tools/ensure_packages.sh python3 openssl
tools/web/build_web.sh
exec python3 tools/web/serve.py --directory "${WEB_BUILD_DIR:-build/web}/site" "$@"
