#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DZEF_BENCH=ON >/dev/null
cmake --build build --target zef
exec build/app/zef "$@"
