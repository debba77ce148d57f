#!/usr/bin/env bash
# Installs what is missing, builds everything (program, tests, benchmarks) and runs every test;
# then cross-builds zef-calc.exe, zef.exe and the tests that need no Qt for Windows (build-mingw/,
# toolchain cmake/MinGW.cmake) and runs those under Wine. The Windows build and its tests run beside
# the native tests, which wait on browsers more than on the processors; its output follows theirs.
# The tests run as many at once as the machine has cores: each works in folders of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DZEF_BENCH=ON >/dev/null
cmake --build build
cmake -S . -B build-mingw -G Ninja --toolchain "$PWD/cmake/MinGW.cmake" >/dev/null

windows_log=$(mktemp)
trap 'rm -f "$windows_log"' EXIT
(cmake --build build-mingw && ctest --test-dir build-mingw --output-on-failure --parallel "$(nproc)") \
  >"$windows_log" 2>&1 &
windows=$!

native_status=0
ctest --test-dir build --output-on-failure --parallel "$(nproc)" || native_status=$?
windows_status=0
wait "$windows" || windows_status=$?
echo "-- The Windows build and its tests under Wine"
cat "$windows_log"
[ "$native_status" -eq 0 ] || { echo "the native tests failed"; exit "$native_status"; }
[ "$windows_status" -eq 0 ] || { echo "the Windows build or its tests failed"; exit "$windows_status"; }
