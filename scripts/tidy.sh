#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over every C++ source file of the core: the parts that
# build without Qt. BUILD_DIR (default build) must hold compile_commands.json. Fails on any
# finding, warnings included.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build}
# The Windows implementations of the file layer build only for Windows (build-mingw/), whose
# headers the Linux compile database does not know.
mapfile -t files < <(git ls-files 'platform/*.cpp' 'texts/*.cpp' 'formula/*.cpp' 'params/*.cpp' 'encoding/*.cpp' \
  'files/*.cpp' 'calc/core/*.cpp' 'report/core/*.cpp' 'resources/*.cpp' 'resources/maker/*.cpp' ':!*Windows.cpp')
log=$(mktemp)
trap 'rm -f "$log"' EXIT
clang-tidy -p "$build_dir" --quiet "${files[@]}" >"$log" 2>/dev/null || true
if grep -E '(warning|error):' "$log"; then
  echo "clang-tidy: findings in the core (see above)"
  exit 1
fi
echo "clang-tidy: no findings in ${#files[@]} files"
