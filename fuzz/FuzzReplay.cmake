# Replays fuzz entry points over their saved corpus (fuzz/corpus/<name>/) in
# the normal build, so every input that once mattered stays a regression test.
# Include this, then an area's targets.cmake: each seatwise_fuzz(<name> …)
# becomes the program replay_<name> and the test fuzz_replay_<name>.
function(seatwise_fuzz name)
  cmake_parse_arguments(FUZZ "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(replay_${name} ${FUZZ_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
  seatwise_target_defaults(replay_${name})
  target_link_libraries(replay_${name} PRIVATE ${FUZZ_LIBS})
  add_test(NAME fuzz_replay_${name} COMMAND replay_${name} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
endfunction()
