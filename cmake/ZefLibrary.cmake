# One library target per folder: every .cpp file of the folder belongs to it, so that adding a
# file needs no edit of a shared list.
function(zef_library name dir)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${dir}/*.h")
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  else()
    # A folder of headers only (interfaces) so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# One test executable per area: every .cpp file of tests/<area>/ goes into it. QT_MAIN areas run
# on the shared Qt test main (tests/support/QtTestMain.cpp); the others on GoogleTest's own.
function(zef_test area)
  cmake_parse_arguments(ARG "QT_MAIN" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${area} ${sources})
  target_link_libraries(test_${area} PRIVATE ${ARG_LINKS} zef_test_support GTest::gtest GTest::gmock)
  if(ARG_QT_MAIN)
    target_link_libraries(test_${area} PRIVATE zef_test_qt_main)
  else()
    target_link_libraries(test_${area} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(test_${area} PRIVATE
    ZEF_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${area}/data")
  if(EMSCRIPTEN)
    # Run by Node.js (the toolchain's test runner), with the host's files and exit status. The
    # WebAssembly travels inside the script: this emscripten's loader would fetch() a separate
    # file, which Node.js cannot do for a path.
    target_link_options(test_${area} PRIVATE
      -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sSINGLE_FILE=1)
  endif()
  add_test(NAME ${area} COMMAND test_${area})
  if(ARG_QT_MAIN)
    set_tests_properties(${area} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_LOGGING_RULES=*.debug=false")
  endif()
endfunction()
