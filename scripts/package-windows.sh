#!/usr/bin/env bash
# Installs what is missing, cross-builds zef.exe (the window) and zef-calc.exe for 64-bit Windows
# in build-mingw/ (as scripts/test.sh does) and packs them, neither needing a DLL beside it:
# build-mingw/zef-<version>-windows-x64.msi, the installer (packaging/windows/zef.wxs, made with
# wixl), and build-mingw/zef-calc-<version>-windows-x64.zip for use without installing, holding
# both programs, the page zef.html (the calculator's window in a browser, from the WebAssembly
# build in build/wasm/, which scripts/test.sh makes too), ПРОЧТИ.txt and the licence agreement
# ЛИЦЕНЗИЯ.txt, both in UTF-8 with CR LF, as Notepad shows them. Prints the installer's path, then the zip's path last.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --package
build=build-mingw
cmake -S . -B "$build" -G Ninja --toolchain "$PWD/cmake/MinGW.cmake" >/dev/null
cmake --build "$build" --target zef-calc zef-window
# The native build's WebAssembly build, configured as that build configures it (web/CMakeLists.txt),
# so that a page the test command made is not compiled a second time.
web_build=build/wasm
cmake -S . -B "$web_build" -G Ninja --toolchain "$PWD/cmake/WebAssembly.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$web_build" --target zef_page
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
released=$(sed -n 's/^set(ZEF_RELEASE_DATE "\(.*\)")$/\1/p' CMakeLists.txt)

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
x86_64-w64-mingw32-strip -o "$stage/zef-calc.exe" "$build/app/zef-calc.exe"
x86_64-w64-mingw32-strip -o "$stage/zef.exe" "$build/app/zef.exe"
cp "$web_build/zef.html" "$stage/zef.html"
# A text for Notepad: a UTF-8 byte order mark and CR LF line ends.
as_windows_text() { printf '\xef\xbb\xbf'; sed 's/$/\r/'; }
as_windows_text <packaging/windows/ПРОЧТИ.txt >"$stage/ПРОЧТИ.txt"
# The licence the program itself shows (its built-in text, Windows-1251 with CR LF and a NUL),
# without its line on the page "О программе", a file the zip does not hold.
tr -d '\000' <"$build/resources/texts/STR1.txt" | iconv -f CP1251 -t UTF-8 | tr -d '\r' |
  grep -v 'zef-about\.html' | as_windows_text >"$stage/ЛИЦЕНЗИЯ.txt"

zip_file="$build/zef-calc-$version-windows-x64.zip"
rm -f "$zip_file"
# Python's zipfile marks the Cyrillic names as UTF-8, which Windows' own unpacker reads.
# The release day as every file's time, so that the same sources give the same zip.
python3 - "$stage" "$zip_file" "$released" <<'PY'
import os, sys, zipfile
stage, target = sys.argv[1], sys.argv[2]
day = tuple(int(part) for part in sys.argv[3].split("-"))
with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as archive:
    for name in ["zef.exe", "zef-calc.exe", "zef.html", "ПРОЧТИ.txt", "ЛИЦЕНЗИЯ.txt"]:
        info = zipfile.ZipInfo(name, date_time=day + (0, 0, 0))
        info.compress_type = zipfile.ZIP_DEFLATED
        info.external_attr = 0o644 << 16
        with open(os.path.join(stage, name), "rb") as source:
            archive.writestr(info, source.read())
PY
# The Start menu's shortcut is named as the window is captioned. wixl takes the files from the
# folder it runs in, and non-ASCII text from its input file only (not from a -D definition).
caption=$(sed -n 's/.*{UserText::MainWindowTitle, "\(.*\)"},$/\1/p' texts/UserTexts.cpp)
cp "$build/win32/zef.ico" "$stage/"
sed "s/@CAPTION@/$caption/" packaging/windows/zef.wxs >"$stage/zef.wxs"
msi_file="$PWD/$build/zef-$version-windows-x64.msi"
rm -f "$msi_file"
(cd "$stage" && wixl -a x64 -o "$msi_file" -D "Version=$version" zef.wxs)
echo "$build/zef-$version-windows-x64.msi"
echo "$zip_file"
