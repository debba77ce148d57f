#!/usr/bin/env bash
# Formats every C++ file of the project by .clang-format; with --check changes nothing and fails,
# naming file and line, where a file differs from its formatted form (CI runs that).
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
case "${1:-}" in
  --check) clang-format --dry-run -Werror "${files[@]}" ;;
  "") clang-format -i "${files[@]}" ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
