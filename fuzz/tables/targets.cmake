# Fuzz targets of the tables file: the game's decoder with its text check and
# lookups, and the designers' sheet reader and compiler.
set(_src ${PROJECT_SOURCE_DIR}/src/game/config)
set(_tool ${PROJECT_SOURCE_DIR}/tools/seatwise-tables)
# The decoder needs only the engine's log and resources; taking those two files
# rather than the whole engine keeps this target building while the rest of
# the engine changes.
set(_engine ${PROJECT_SOURCE_DIR}/src/engine)
seatwise_fuzz(tables_decode
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TablesDecodeFuzz.cpp
          ${_src}/TablesFile.cpp ${_src}/TableTextCheck.cpp ${_src}/TableLookups.cpp
          ${_engine}/platform/Log.cpp ${_engine}/resources/Resources.cpp ${_engine}/resources/JsonText.cpp
  LIBS seatwise_proto SDL2::SDL2 nlohmann_json::nlohmann_json fmt::fmt utf8cpp
  REPLAY_LIBS seatwise_game)
seatwise_fuzz(tables_csv
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TablesCsvFuzz.cpp
          ${_tool}/CsvReader.cpp ${_tool}/CellParser.cpp ${_tool}/SheetCompiler.cpp
          ${_tool}/TableRules.cpp ${_tool}/TextEncodingCheck.cpp ${_tool}/AssetFolders.cpp
          ${_engine}/platform/Log.cpp ${_engine}/resources/Resources.cpp ${_engine}/resources/JsonText.cpp
  LIBS seatwise_proto SDL2::SDL2 nlohmann_json::nlohmann_json fmt::fmt utf8cpp
  REPLAY_LIBS seatwise_tables_compiler)
foreach(_prefix fuzz replay)
  if(TARGET ${_prefix}_tables_csv)
    target_include_directories(${_prefix}_tables_decode PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_include_directories(${_prefix}_tables_csv PRIVATE ${_tool} ${PROJECT_SOURCE_DIR}/src)
  endif()
endforeach()
