# Toolchain for the web page: the core compiled to WebAssembly with Debian's emscripten.
#
#   cmake -S . -B build-web -G Ninja --toolchain cmake/WebAssembly.cmake
#
# The main build does this by itself (web/CMakeLists.txt) into build/wasm.
find_program(ZEF_EM_CONFIG em-config REQUIRED)
execute_process(COMMAND "${ZEF_EM_CONFIG}" EMSCRIPTEN_ROOT
                OUTPUT_VARIABLE ZEF_EMSCRIPTEN_ROOT OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
include("${ZEF_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

# emscripten's JavaScript optimizer needs the acorn parser, which Debian installs as a Node.js
# module under /usr/share/nodejs; a Node.js that is not Debian's finds it there only through
# NODE_PATH, so every compile and link runs with it; compiles go through ccache where it is.
set(ZEF_NODE_PATH_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
find_program(ZEF_CCACHE ccache)
if(ZEF_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${ZEF_NODE_PATH_LAUNCHER};CCACHE_BASEDIR=${CMAKE_SOURCE_DIR};CCACHE_NOHASHDIR=1;${ZEF_CCACHE}")
else()
  set(CMAKE_CXX_COMPILER_LAUNCHER "${ZEF_NODE_PATH_LAUNCHER}")
endif()
set(CMAKE_CXX_LINKER_LAUNCHER "${ZEF_NODE_PATH_LAUNCHER}")

# The formula evaluator reports a failed evaluation with an exception: catching must work.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")
