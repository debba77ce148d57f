#!/usr/bin/env bash
# Installs what building, testing and running need on Debian 12 (as root, or through sudo), the
# Windows build of zef-calc and zef.exe (MinGW-w64, GoogleTest's sources, Wine and Xvfb to test
# them) included.
# --package adds what making the packages needs (scripts/package.sh; wixl for the Windows
# installer of scripts/package-windows.sh); --package-checks adds, on top of that, what CI checks
# the package with (tests/packaging/check-package.sh).
# Does nothing when every package is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  qt6-base-dev libgl-dev
  clang libclang-rt-14-dev clang-format
  fonts-liberation fonts-liberation2 fonts-urw-base35 fonts-paratype fonts-dejavu-core fontconfig
  emscripten node-acorn chromium poppler-utils firefox-esr
  g++-mingw-w64-x86-64-posix wine64 googletest zip unzip python3 xvfb
)
package_tools=(dpkg-dev file wixl)
package_checks=(lintian desktop-file-utils gtk-update-icon-cache hicolor-icon-theme appstream man-db xvfb libx11-dev
  shared-mime-info xdg-utils libglib2.0-bin)

for option in "$@"; do
  case "$option" in
    --package) packages+=("${package_tools[@]}") ;;
    --package-checks) packages+=("${package_tools[@]}" "${package_checks[@]}") ;;
    *) echo "usage: $0 [--package | --package-checks]" >&2; exit 2 ;;
  esac
done

# The web page's browser tests run puppeteer-core from the npm registry with Node.js's npm
# (Debian's, unless the machine has a Node.js that brings its own).
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# puppeteer-core at the version of web/test/package-lock.json, without a browser of its own.
web_tests=web/test
if [ ! -f "$web_tests/node_modules/.package-lock.json" ] ||
   [ "$web_tests/package-lock.json" -nt "$web_tests/node_modules/.package-lock.json" ]; then
  echo "Installing the web page's test tools (npm ci in $web_tests)"
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$web_tests" --no-audit --no-fund --loglevel=error >/dev/null
fi
