#!/bin/sh
# Builds and runs zef.exe's first-paint benchmark under Wine, in the MinGW build (build-mingw/,
# configured as the README says) with a Wine prefix of its own and an X display (a private Xvfb
# where there is none). Arguments go to the benchmark, e.g. --rounds 21.
set -eu
cd "$(dirname "$0")/../.."
build=build-mingw
cmake -S . -B "$build" -G Ninja --toolchain "$PWD/cmake/MinGW.cmake" >/dev/null
cmake --build "$build" --target bench_first_paint
exec tests/win32/with-display.sh /usr/bin/env "WINEPREFIX=$PWD/$build/wine-prefix-bench" WINEDEBUG=-all \
  /usr/lib/wine/wine64 "$build/bench/win32/bench_first_paint.exe" "$@"
