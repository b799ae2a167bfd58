# Replays fuzz entry points over their saved corpus (fuzz/corpus/<name>/) in
# the normal build, so every input that once mattered stays a regression test.
# Include this, then an area's targets.cmake: each seatwise_fuzz(<name> …)
# becomes the program replay_<name> and the test fuzz_replay_<name>.
# With REPLAY_LIBS, the replay compiles only the entry point (the first of
# SOURCES) and takes the code under test from those libraries, which the
# normal build has compiled already.
function(seatwise_fuzz name)
  cmake_parse_arguments(FUZZ "" "" "SOURCES;LIBS;REPLAY_LIBS" ${ARGN})
  if(FUZZ_REPLAY_LIBS)
    list(GET FUZZ_SOURCES 0 _entry)
    add_executable(replay_${name} ${_entry} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    target_link_libraries(replay_${name} PRIVATE ${FUZZ_REPLAY_LIBS})
  else()
    add_executable(replay_${name} ${FUZZ_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    target_link_libraries(replay_${name} PRIVATE ${FUZZ_LIBS})
  endif()
  seatwise_target_defaults(replay_${name})
  add_test(NAME fuzz_replay_${name} COMMAND replay_${name} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
endfunction()
