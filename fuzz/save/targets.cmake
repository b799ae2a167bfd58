# Fuzz target of the saved records: Fill from arbitrary stored text.
set(_model ${PROJECT_SOURCE_DIR}/src/game/model)
seatwise_fuzz(save_records
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SaveRecordFuzz.cpp
          ${_model}/BaseSaveInfo.cpp ${_model}/SaveReader.cpp ${_model}/SaveWriter.cpp
          ${_model}/GameInfo.cpp ${_model}/PlayerInfo.cpp ${_model}/WorldInfo.cpp
          ${_model}/SkinInfo.cpp ${_model}/WeekTaskInfo.cpp ${_model}/BaseSkinType.cpp
  LIBS nlohmann_json::nlohmann_json fmt::fmt
  REPLAY_LIBS seatwise_game)
foreach(_t fuzz_save_records replay_save_records)
  if(TARGET ${_t})
    target_include_directories(${_t} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  endif()
endforeach()
