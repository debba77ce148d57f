#!/bin/sh
# Runs a Windows program (or a Wine tool: wineboot, msiexec, reg, taskkill) under Wine in the prefix
# $WINEPREFIX, as every test, benchmark and package check of the Windows build does:
# - Wine sees only the font packages the project installs (wine-fonts.conf beside this script), so
#   a window looks and behaves the same whatever other fonts the machine has (LibreOffice's,
#   fonts-noto-*, a desktop's own);
# - a program that crashes prints Wine's backtrace and ends at once: the prefix is made with Wine's
#   crash dialog off, which would otherwise wait for a click until the test's timeout.
# Wine's own debug lines are off unless WINEDEBUG says otherwise.
set -eu
: "${WINEPREFIX:?WINEPREFIX names the Wine prefix to use}"
here=$(cd "$(dirname "$0")" && pwd)
wine=/usr/lib/wine/wine64
FONTCONFIG_FILE="$here/wine-fonts.conf"
WINEDEBUG=${WINEDEBUG:--all}
export FONTCONFIG_FILE WINEDEBUG

# The first start makes the prefix (some 20 s); tests started side by side wait for it on a lock.
ready="$WINEPREFIX/.zef-crash-dialog-off"
if [ ! -f "$ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$ready" ]; then
      "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
      touch "$ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"
