# Script of the fuzz_font test (cmake -P): the shipped fonts as seeds, then fuzzing for SECONDS.
file(MAKE_DIRECTORY ${WORK}/found ${WORK}/seeds)
file(GLOB fonts ${FONTS}/*.ttf)
file(COPY ${fonts} DESTINATION ${WORK}/seeds)
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -max_len=400000 -timeout=20 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK}/found ${WORK}/seeds ${CORPUS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the font fuzzer found a fault (exit ${status}); its input is in ${WORK}/")
endif()
