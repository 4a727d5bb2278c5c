# The automated player (tools/autoplayer.py) driving tarragon-headless like a finger: a short
# slice of the story, one boss and one of each run in `make test`; the whole campaign and an hour
# of endless play, with the game's resident memory sampled, in `make soak`.
find_program(PYTHON3 python3 REQUIRED)
add_test(NAME player_slice
  COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/tools/autoplayer.py ${CMAKE_BINARY_DIR}
    --nights 5 --endless 30 --survival 30 --daily 30 --quiet
    --report ${CMAKE_BINARY_DIR}/player-slice.json)
set_tests_properties(player_slice PROPERTIES LABELS "player;slow" TIMEOUT 240)

add_test(NAME player_soak
  COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/tools/autoplayer.py ${CMAKE_BINARY_DIR}
    --nights 60 --endless 3600 --survival 300 --daily 300 --rss --rss-growth-kb 8192 --no-restarts --quiet
    --report ${CMAKE_BINARY_DIR}/player-soak.json --only-label soak)
# A plain `ctest` (make test) would run every test; the soak skips itself unless `-L soak` chose it.
set_tests_properties(player_soak PROPERTIES LABELS "player;soak;slow" TIMEOUT 3600
  SKIP_RETURN_CODE 77)
