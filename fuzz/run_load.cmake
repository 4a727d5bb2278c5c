# Script of the fuzz_load test (cmake -P): writes the seed saves, then fuzzes for SECONDS.
file(MAKE_DIRECTORY ${WORK}/found ${WORK}/seeds)
execute_process(COMMAND ${SEEDS} ${WORK}/seeds RESULT_VARIABLE seeded)
if(NOT seeded EQUAL 0)
  message(FATAL_ERROR "writing the seed saves failed: ${seeded}")
endif()
# New inputs go to the first folder; the committed corpus is only read.
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -max_len=65536 -timeout=10 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK}/found ${WORK}/seeds ${CORPUS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the load fuzzer found a fault (exit ${status}); its input is in ${WORK}/")
endif()
