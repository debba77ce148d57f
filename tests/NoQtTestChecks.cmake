# Fails when a test source uses a Qt Test check macro. Under GoogleTest such a macro only returns
# from the function on failure, so the test passes: every check must be a GoogleTest one.
file(GLOB_RECURSE sources "${TEST_SOURCES}/*.cpp" "${TEST_SOURCES}/*.h")
set(report "")
foreach(source ${sources})
  file(STRINGS "${source}" lines REGEX "QTRY_|QVERIFY|QCOMPARE|QFAIL|QSKIP|QEXPECT_FAIL")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    string(APPEND report "${source}: ${line}\n")
  endforeach()
endforeach()
if(report)
  message(FATAL_ERROR "Qt Test check macros do not fail a GoogleTest test; use GoogleTest checks:\n${report}")
endif()
