# A bounded random-input run: about 20,000 generated script lines through the sanitizer build of
# tarragon-headless (the Asan tree of `make test`), failing on a crash, a hang, a sanitizer report
# or a line without its answer. The seed is fixed and printed; TARRAGON_RANDOM_SEED=N picks another,
# and `tools/random_script.py --keep FILE` writes the script out for a replay.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Asan")
  return()
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME random_script
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/random_script.py
          --headless $<TARGET_FILE:tarragon-headless> --source ${CMAKE_SOURCE_DIR} --lines 20000
          --timeout 800)
set_tests_properties(random_script PROPERTIES TIMEOUT 900)
