#!/usr/bin/env bash
# Installs what is missing, builds the program in build/ as scripts/test.sh does, and makes the
# Debian package from that build: build/zef_<version>_<architecture>.deb (stripped binaries, the
# libraries it needs found by dpkg-shlibdeps). Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --package
cmake -S . -B build -G Ninja -DZEF_BENCH=ON >/dev/null
# Only what the package holds; CPack installs it from build/ without building anything else.
cmake --build build --target zef zef-calc zef_package_files
cpack --config build/CPackConfig.cmake -B build >/dev/null
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build/CPackConfig.cmake)
echo "build/zef_${version}_$(dpkg --print-architecture).deb"
