# Script of the fuzz tests (cmake -P): gathers the seeds, then runs FUZZER for SECONDS over them.
#   FUZZER, WORK (build folder for new inputs and faults), CORPUS (committed inputs, only read),
#   SECONDS, MAX_LEN, TIMEOUT (per input), NAME (for the message);
#   SEEDS (optional) a program that writes seed inputs into the folder it is given;
#   SEED_FILES (optional) a glob of files copied in as seeds.
# The run is repeatable: libFuzzer's random seed is TARRAGON_FUZZ_SEED from the environment, 1 when
# unset, so `make test` always walks the same inputs (a slower machine walks fewer of them) and a
# fault it finds can be found again. `make fuzz` sets it to 0, a new seed each run, to explore.
file(MAKE_DIRECTORY ${WORK}/found ${WORK}/seeds)
if(DEFINED SEEDS)
  execute_process(COMMAND ${SEEDS} ${WORK}/seeds RESULT_VARIABLE seeded)
  if(NOT seeded EQUAL 0)
    message(FATAL_ERROR "writing the seeds of the ${NAME} fuzzer failed: ${seeded}")
  endif()
endif()
if(DEFINED SEED_FILES)
  file(GLOB files ${SEED_FILES})
  file(COPY ${files} DESTINATION ${WORK}/seeds)
endif()
set(seed 1)
if(DEFINED ENV{TARRAGON_FUZZ_SEED})
  set(seed $ENV{TARRAGON_FUZZ_SEED})
endif()
# New inputs go to the first folder.
execute_process(
  COMMAND ${FUZZER} -seed=${seed} -max_total_time=${SECONDS} -max_len=${MAX_LEN}
          -timeout=${TIMEOUT} -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=${WORK}/
          ${WORK}/found ${WORK}/seeds ${CORPUS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR
    "the ${NAME} fuzzer found a fault (exit ${status}, seed ${seed}); its input is in ${WORK}/")
endif()
