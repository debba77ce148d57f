#!/usr/bin/env bash
# CI: makes the Windows zip (scripts/package-windows.sh), unpacks it and runs zef-calc.exe under
# Wine on the built-in values, in a folder of its own; its output must be the Linux build's
# (build/app/zef-calc, likewise alone in a folder) byte for byte. Then the same with a report,
# whose bytes must be the same too.
set -euo pipefail
cd "$(dirname "$0")/../.."

zip_file=$(scripts/package-windows.sh | tail -n 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/windows" "$work/linux"
(cd "$work/windows" && unzip -q "$OLDPWD/$zip_file")
for name in zef.exe zef-calc.exe zef.html ПРОЧТИ.txt ЛИЦЕНЗИЯ.txt; do
  [ -s "$work/windows/$name" ] || { echo "the zip holds no $name"; exit 1; }
done
# The readme and the licence name only files the zip holds.
for text in ПРОЧТИ.txt ЛИЦЕНЗИЯ.txt; do
  for named in $(grep -aoE '[A-Za-z0-9_.-]+\.(exe|html|txt|dll)' "$work/windows/$text" | sort -u); do
    [ -e "$work/windows/$named" ] || { echo "$text names $named, which the zip does not hold"; exit 1; }
  done
done
for program in zef.exe zef-calc.exe; do
  if x86_64-w64-mingw32-objdump -p "$work/windows/$program" | grep -E 'DLL Name: (libstdc|libgcc|libwinpthread)'; then
    echo "$program needs a MinGW runtime DLL beside it (above)"
    exit 1
  fi
done
cp build/app/zef-calc "$work/linux/"

export WINEPREFIX="$PWD/build-mingw/wine-prefix"
for arguments in "" "--json" "--power 1.2 --unit MW --chamber closed --grilles 2 --report"; do
  echo "-- zef-calc $arguments"
  status=0
  # shellcheck disable=SC2086
  (cd "$work/windows" && timeout 120 "$OLDPWD/cmake/wine.sh" ./zef-calc.exe $arguments >out.txt) || status=$?
  [ "$status" -ne 124 ] || { echo "zef-calc.exe $arguments did not end within 120 s under Wine"; exit 1; }
  [ "$status" -eq 0 ] || { echo "zef-calc.exe $arguments ended with status $status under Wine"; exit 1; }
  # shellcheck disable=SC2086
  (cd "$work/linux" && timeout 30 ./zef-calc $arguments >out.txt)
  cmp "$work/windows/out.txt" "$work/linux/out.txt"
done
cmp "$work/windows/Отчетzef.doc" "$work/linux/Отчетzef.doc"
echo "zef-calc.exe prints and writes what the Linux build does"
