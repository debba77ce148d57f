#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over every C++ source file of the core: the parts that
# build without Qt. BUILD_DIR (default build) must hold compile_commands.json. Fails on any
# finding, warnings included.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build}
# The Windows implementations of the file layer build only for Windows (build-mingw/), whose
# headers the Linux compile database does not know.
mapfile -t files < <(git ls-files 'platform/*.cpp' 'texts/*.cpp' 'numbers/*.cpp' 'formula/*.cpp' 'params/*.cpp' \
  'encoding/*.cpp' 'files/*.cpp' 'calc/core/*.cpp' 'session/*.cpp' 'report/core/*.cpp' 'resources/*.cpp' 'resources/maker/*.cpp' ':!*Windows.cpp')
# One clang-tidy per file, as many at once as the machine has cores, each into a log of its own
# so that their findings do not interleave.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export build_dir logs
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c \
  'clang-tidy -p "$build_dir" --quiet "$1" >"$logs/${1//\//_}.log" 2>/dev/null || true' tidy
if cat "$logs"/*.log | grep -E '(warning|error):'; then
  echo "clang-tidy: findings in the core (see above)"
  exit 1
fi
echo "clang-tidy: no findings in ${#files[@]} files"
