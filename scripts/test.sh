#!/usr/bin/env bash
# Installs what is missing, builds everything (program, tests, benchmarks) and runs every test;
# then cross-builds zef-calc.exe and the tests that need no Qt for Windows (build-mingw/, toolchain
# cmake/MinGW.cmake) and runs those under Wine. The tests run as many at once as the machine has
# cores: each works in folders of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DZEF_BENCH=ON >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

cmake -S . -B build-mingw -G Ninja --toolchain "$PWD/cmake/MinGW.cmake" >/dev/null
cmake --build build-mingw
ctest --test-dir build-mingw --output-on-failure --parallel "$(nproc)"
