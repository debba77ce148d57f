#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. The window needs a display; without
# one, the headless calculator zef-calc prints the results of the saved inputs instead (and takes
# the arguments).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DZEF_BENCH=ON >/dev/null
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  cmake --build build --target zef
  exec build/app/zef "$@"
fi
cmake --build build --target zef-calc >/dev/null
echo "The window needs a display (DISPLAY or WAYLAND_DISPLAY is not set)." \
     "Here are the results of the saved inputs, from zef-calc (see build/app/zef-calc --help):" >&2
exec build/app/zef-calc "$@"
