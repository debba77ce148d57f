#!/usr/bin/env bash
# Builds the web page (the core in WebAssembly) and serves it on this machine for a try:
#   scripts/serve-web.sh [PORT]      (default 8080; open http://127.0.0.1:PORT/)
# The built page is build/wasm/site; any static web server can serve that folder.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DZEF_BENCH=ON >/dev/null
cmake --build build --target zef_wasm
exec node web/serve.mjs build/wasm/site "${1:-8080}"
