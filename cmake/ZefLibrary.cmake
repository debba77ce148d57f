# One library target per folder, its files listed by name (relative to the calling
# CMakeLists.txt): a file is built only where a list names it. A list of headers alone makes an
# interface library (the folder's interfaces, no code of their own).
function(zef_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  set(compiled ${ARG_SOURCES})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  else()
    add_library(${name} INTERFACE ${ARG_SOURCES})
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# How long a CTest test may run before CTest stops it and names it as failed, in seconds, unless
# the test names a longer time: no test waits for ever. Under Wine every test program starts a
# Windows process, and under the sanitizers every step runs several times slower, so those builds
# give each test a multiple of its time.
set(ZEF_TEST_TIMEOUT 60)
if(WIN32 OR ZEF_SANITIZE)
  set(ZEF_TEST_TIME_FACTOR 4)
else()
  set(ZEF_TEST_TIME_FACTOR 1)
endif()

# Gives the CTest test `name` its LABELS (see tests/CMakeLists.txt) and a timeout of TIMEOUT
# seconds (default ZEF_TEST_TIMEOUT), times the build's factor. In the Windows build every test
# also carries the label wine.
function(zef_test_properties name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${ZEF_TEST_TIMEOUT})
  endif()
  math(EXPR timeout "${ARG_TIMEOUT} * ${ZEF_TEST_TIME_FACTOR}")
  set(labels ${ARG_LABELS})
  if(WIN32)
    list(APPEND labels wine)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} LABELS "${labels}")
endfunction()

# One test executable per tested folder: test_<name> from the listed files of tests/<FOLDER>/,
# run by CTest as <name> with the LABELS (default core) and TIMEOUT of zef_test_properties.
# QT_MAIN areas run on the shared Qt test main (tests/support/QtTestMain.cpp) and carry the label
# qt; the others on GoogleTest's own. A folder's data/ sub-folder reaches its tests as
# ZEF_TEST_DATA_DIR. FILTER (a GoogleTest filter) leaves to other CTest tests (zef_test_part) the
# cases that need a label of their own.
function(zef_test name)
  cmake_parse_arguments(ARG "QT_MAIN" "FOLDER;TIMEOUT;FILTER" "SOURCES;LINKS;LABELS" ${ARGN})
  set(folder "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}")
  list(TRANSFORM ARG_SOURCES PREPEND "${folder}/")
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE ${ARG_LINKS} zef_test_support GTest::gtest GTest::gmock)
  if(ARG_QT_MAIN)
    target_link_libraries(test_${name} PRIVATE zef_test_qt_support)
  else()
    target_link_libraries(test_${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(test_${name} PRIVATE ZEF_TEST_DATA_DIR="${folder}/data")
  if(EMSCRIPTEN)
    # Run by Node.js (the toolchain's test runner), with the host's files and exit status. The
    # WebAssembly travels inside the script: this emscripten's loader would fetch() a separate
    # file, which Node.js cannot do for a path.
    target_link_options(test_${name} PRIVATE
      -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sSINGLE_FILE=1)
  endif()
  if(ARG_FILTER)
    add_test(NAME ${name} COMMAND test_${name} --gtest_filter=${ARG_FILTER})
  else()
    add_test(NAME ${name} COMMAND test_${name})
  endif()
  if(NOT ARG_LABELS)
    set(ARG_LABELS core)
  endif()
  if(ARG_QT_MAIN)
    set(ARG_LABELS qt)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_LOGGING_RULES=*.debug=false")
  endif()
  zef_test_properties(${name} LABELS ${ARG_LABELS} TIMEOUT ${ARG_TIMEOUT})
endfunction()

# A second CTest test `name` on the test executable test_<EXECUTABLE>: the cases the GoogleTest
# FILTER picks, with their own LABELS and TIMEOUT.
function(zef_test_part name)
  cmake_parse_arguments(ARG "" "EXECUTABLE;FILTER;TIMEOUT" "LABELS" ${ARGN})
  add_test(NAME ${name} COMMAND test_${ARG_EXECUTABLE} --gtest_filter=${ARG_FILTER})
  zef_test_properties(${name} LABELS ${ARG_LABELS} TIMEOUT ${ARG_TIMEOUT})
endfunction()
