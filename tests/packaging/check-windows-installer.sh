#!/usr/bin/env bash
# CI: makes the Windows installer (scripts/package-windows.sh) and tries it under Wine in a fresh
# prefix, as a user would on Windows: installs it quietly, finds both programs in Program Files
# and the Start menu's shortcut, starts the installed zef.exe and closes its window (which saves
# zef.ft on close, in the user's own folder: an installed program never writes beside itself),
# runs the installed zef-calc.exe on the built-in values, removes it quietly and finds nothing of
# it left.
set -euo pipefail
cd "$(dirname "$0")/../.."
# Wine needs an X display for the window.
if [ -z "${DISPLAY:-}" ]; then
  exec tests/win32/with-display.sh "$0" "$@"
fi

msi_file="$PWD/$(scripts/package-windows.sh | tail -n 2 | head -n 1)"
# The installer's path as Windows sees it: Wine's drive Z: is the root folder.
msi="Z:${msi_file//\//\\}"
WINEPREFIX=$(mktemp -d)
export WINEPREFIX
# The project's fonts only, and a crash that fails at once with its backtrace.
wine="$PWD/cmake/wine.sh"
trap '/usr/lib/wine/wineserver -k || true; rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"' EXIT
"$wine" wineboot -i >/dev/null 2>&1
installed="$WINEPREFIX/drive_c/Program Files/ZEF"
start_menu="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"

echo "-- msiexec /i"
"$wine" msiexec /i "$msi" /qn
for name in bin/zef.exe bin/zef-calc.exe share/zef/zef.html; do
  [ -s "$installed/$name" ] || { echo "no $name in Program Files\\ZEF"; exit 1; }
done
[ -f "$start_menu/ZEF.lnk" ] || { echo "no shortcut ZEF in the Start menu"; ls -R "$start_menu"; exit 1; }

echo "-- zef.exe: its window opens and closes"
"$wine" "C:\\Program Files\\ZEF\\bin\\zef.exe" &
window=$!
closed=no
for _ in $(seq 60); do
  sleep 0.5
  # taskkill without /f asks the window to close, as its close button does.
  if "$wine" taskkill /im zef.exe >/dev/null 2>&1; then
    closed=yes
    break
  fi
done
wait "$window" || { echo "zef.exe ended with a failure"; exit 1; }
[ "$closed" = yes ] || { echo "zef.exe showed no window to close"; exit 1; }
saved=$(find "$WINEPREFIX/drive_c" -name zef.ft | head -n 1)
[ -n "$saved" ] || { echo "zef.exe saved no zef.ft on close"; exit 1; }
echo "saved on close: ${saved#"$WINEPREFIX/"}"
case "$saved" in
  */AppData/Roaming/zef/zef.ft) ;;
  *) echo "the installed zef.exe saved its inputs outside the user's own folder"; exit 1 ;;
esac

echo "-- zef-calc.exe"
"$wine" "C:\\Program Files\\ZEF\\bin\\zef-calc.exe" | grep -q "Исходные данные" || { echo "zef-calc.exe printed no calculation"; exit 1; }

echo "-- msiexec /x"
"$wine" msiexec /x "$msi" /qn
left=$(find "$installed" -mindepth 1 2>/dev/null || true)
[ -e "$start_menu/ZEF.lnk" ] && left="$left $start_menu/ZEF.lnk"
if [ -n "$left" ]; then
  echo "left after removing:"
  echo "$left"
  exit 1
fi
if "$wine" reg query 'HKCU\Software\ZEF' >/dev/null 2>&1; then
  echo "the shortcut's registry key is left after removing"
  exit 1
fi
echo "the installer installs both programs, its zef.exe opens and closes, and it removes itself cleanly"
