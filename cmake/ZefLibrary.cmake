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

# One test executable per tested folder: test_<name> from the listed files of tests/<FOLDER>/,
# run by CTest as <name>. QT_MAIN areas run on the shared Qt test main
# (tests/support/QtTestMain.cpp); the others on GoogleTest's own. A folder's data/ sub-folder
# reaches its tests as ZEF_TEST_DATA_DIR.
function(zef_test name)
  cmake_parse_arguments(ARG "QT_MAIN" "FOLDER" "SOURCES;LINKS" ${ARGN})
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
  add_test(NAME ${name} COMMAND test_${name})
  if(ARG_QT_MAIN)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_LOGGING_RULES=*.debug=false")
  endif()
endfunction()
