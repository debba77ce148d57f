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
# A file clang-tidy found clean is remembered by what it read: the checks, clang-tidy's version,
# the compile command and the file preprocessed with its comments (scripts/preprocessed-source.py),
# so that a run on an unchanged core, in any clone on this machine, checks nothing again. A file
# with findings is never remembered: it is checked on every run until it is clean.
cache=${ZEF_TIDY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zef/clang-tidy}
mkdir -p "$cache"
find "$cache" -type f -mtime +30 -delete
tool_key=$({ clang-tidy --version; cat .clang-tidy; } | sha256sum | cut -d' ' -f1)
# One clang-tidy per file, as many at once as the machine has cores, each into a log of its own
# so that their findings do not interleave.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export build_dir logs cache tool_key
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c '
  set -o pipefail
  key=$({ echo "$tool_key"; scripts/preprocessed-source.py "$build_dir" "$1"; } | sha256sum | cut -d" " -f1) || key=
  [ -n "$key" ] && [ -e "$cache/$key" ] && exit 0
  log="$logs/${1//\//_}.log"
  clang-tidy -p "$build_dir" --quiet "$1" >"$log" 2>/dev/null || true
  if [ -n "$key" ] && ! grep -qE "(warning|error):" "$log"; then touch "$cache/$key"; fi' tidy
if cat "$logs"/*.log 2>/dev/null | grep -E '(warning|error):'; then
  echo "clang-tidy: findings in the core (see above)"
  exit 1
fi
echo "clang-tidy: no findings in ${#files[@]} files"
