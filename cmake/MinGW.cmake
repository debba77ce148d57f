# Cross-builds zef-calc.exe and the tests that need no Qt for 64-bit Windows with Debian's MinGW-w64
# (the POSIX-threads flavour: std::thread and std::mutex work). The C and C++ runtimes are linked
# in, so the .exe needs no DLL beside it. The test executables run under Wine: CTest and the build's
# own tools (zef-maker-texts) start them through the emulator.
#   cmake -S . -B build-mingw -G Ninja --toolchain "$PWD/cmake/MinGW.cmake"
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER /usr/bin/x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER /usr/bin/x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Wine's prefix (its C: drive and registry, made at the first start, about 10 s) lives in the build
# folder and is reused by every later run. wine.sh gives Wine the project's fonts only and turns its
# crash dialog off (a crash prints its backtrace and fails at once); Wine's own debug lines are off.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix"
    "${CMAKE_CURRENT_LIST_DIR}/wine.sh")

# No Qt for Windows on this machine, and no browser or fuzzer for the .exe: the core, zef-calc and
# the core's tests.
set(ZEF_GUI OFF CACHE BOOL "" FORCE)
set(ZEF_WEB OFF CACHE BOOL "" FORCE)
set(ZEF_BENCH OFF CACHE BOOL "" FORCE)
set(ZEF_FUZZ OFF CACHE BOOL "" FORCE)
