# Fuzz targets of the tables file: the game's decoder with its text check and
# lookups, and the designers' sheet reader and compiler.
set(_src ${PROJECT_SOURCE_DIR}/src/game/config)
set(_tool ${PROJECT_SOURCE_DIR}/tools/seatwise-tables)
seatwise_fuzz(tables_decode
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TablesDecodeFuzz.cpp
          ${_src}/TablesFile.cpp ${_src}/TableTextCheck.cpp ${_src}/TableLookups.cpp
  LIBS seatwise_engine seatwise_proto utf8cpp)
seatwise_fuzz(tables_csv
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TablesCsvFuzz.cpp
          ${_tool}/CsvReader.cpp ${_tool}/CellParser.cpp ${_tool}/SheetCompiler.cpp
  LIBS seatwise_proto fmt::fmt utf8cpp)
if(TARGET fuzz_tables_csv)
  target_include_directories(fuzz_tables_csv PRIVATE ${_tool} ${PROJECT_SOURCE_DIR}/src)
elseif(TARGET replay_tables_csv)
  target_include_directories(replay_tables_csv PRIVATE ${_tool} ${PROJECT_SOURCE_DIR}/src)
endif()
