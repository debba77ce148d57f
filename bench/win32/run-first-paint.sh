#!/bin/sh
# Builds and runs zef.exe's first-paint benchmark under Wine, in the MinGW build (build-mingw/,
# configured as the README says) with a Wine prefix of its own and an X display (a private Xvfb
# where there is none). The three programs are timed as the packages ship them, stripped of their
# debugging information (which makes the built zef.exe some 18 MB for the loader to map).
# Arguments go to the benchmark, e.g. --rounds 21.
set -eu
cd "$(dirname "$0")/../.."
build=build-mingw
cmake -S . -B "$build" -G Ninja --toolchain "$PWD/cmake/MinGW.cmake" >/dev/null
cmake --build "$build" --target bench_first_paint
shipped="$build/bench/win32/as-shipped"
mkdir -p "$shipped"
x86_64-w64-mingw32-strip -o "$shipped/zef.exe" "$build/app/zef.exe"
x86_64-w64-mingw32-strip -o "$shipped/one_label_window.exe" "$build/bench/win32/bench_one_label_window.exe"
x86_64-w64-mingw32-strip -o "$shipped/same_controls_window.exe" "$build/bench/win32/bench_same_controls_window.exe"
exec tests/win32/with-display.sh /usr/bin/env "WINEPREFIX=$PWD/$build/wine-prefix-bench" \
  cmake/wine.sh "$build/bench/win32/bench_first_paint.exe" "$@" "$shipped/zef.exe" "$shipped/one_label_window.exe" \
  "$shipped/same_controls_window.exe"
