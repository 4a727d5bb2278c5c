# Injected before the project's first line by without_test_tools.cmake: any lookup of GoogleTest,
# Google Benchmark or xvfb-run stops the configure, so a lookup the options should have skipped
# shows even on a machine that has them.
macro(find_package name)
  if("${name}" MATCHES "^(GTest|GoogleTest|benchmark)$")
    message(FATAL_ERROR "find_package(${name}) with TARRAGON_TESTS and TARRAGON_BENCH off")
  endif()
  _find_package(${ARGV})
endmacro()

macro(find_program)
  if("${ARGV}" MATCHES "xvfb-run")
    message(FATAL_ERROR "find_program(${ARGV}) with TARRAGON_TESTS off")
  endif()
  _find_program(${ARGV})
endmacro()
