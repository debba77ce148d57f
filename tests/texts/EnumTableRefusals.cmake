# Compiles tests/texts/data/EnumTableFaults.cpp with COMPILER: the complete table (FAULT 0) must
# compile, and a table out of order (1), with an entry twice (2), one short at the end (3) or at
# the start (4), or with a later enumerator in an earlier one's place (5) must fail with the enum
# table's own message, not by chance.
set(fixture "${TEST_SOURCES}/texts/data/EnumTableFaults.cpp")
set(report "")
foreach(fault 0 1 2 3 4 5)
  execute_process(
    COMMAND "${COMPILER}" -std=c++20 -fsyntax-only "-I${PROJECT_SOURCE}" -DFAULT=${fault} "${fixture}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(fault EQUAL 0)
    if(NOT result EQUAL 0)
      string(APPEND report "the complete table does not compile:\n${output}\n")
    endif()
  elseif(result EQUAL 0)
    string(APPEND report "the table of FAULT ${fault} compiles\n")
  elseif(NOT output MATCHES "one entry for every enumerator")
    string(APPEND report "the table of FAULT ${fault} fails without the enum table's message:\n${output}\n")
  endif()
endforeach()
if(report)
  message(FATAL_ERROR "${report}")
endif()
