# The tables file: the designers' sheets (content/tables/*.csv) plus the sheets
# that earlier content steps generate (listed in SEATWISE_GENERATED_SHEETS; a
# generated sheet replaces the hand-made one of the same name) are staged into
# one folder and compiled by seatwise-tables into
# ${SEATWISE_ASSET_DIR}/ExcleData/GameConfigurations.bytes. Every resource a row
# names must exist, in the hand-made assets or among those generated before
# this step (the level step's map prefabs come with its sheets).
file(GLOB TABLE_SHEETS_HANDMADE CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tables/*.csv)

# Sheet file name -> source; generated sheets come second and win.
set(TABLE_SHEET_NAMES "")
foreach(sheet ${TABLE_SHEETS_HANDMADE} ${SEATWISE_GENERATED_SHEETS})
  get_filename_component(sheet_name ${sheet} NAME)
  string(MAKE_C_IDENTIFIER "${sheet_name}" sheet_key)
  if(NOT DEFINED TABLE_SHEET_${sheet_key})
    list(APPEND TABLE_SHEET_NAMES ${sheet_name})
  endif()
  set(TABLE_SHEET_${sheet_key} ${sheet})
endforeach()

set(TABLES_STAGE_DIR ${CMAKE_CURRENT_BINARY_DIR}/tables-staged)
set(TABLES_OUTPUT ${SEATWISE_ASSET_DIR}/ExcleData/GameConfigurations.bytes)
set(TABLE_STAGE_COMMANDS "")
set(TABLE_SHEET_SOURCES "")
foreach(sheet_name ${TABLE_SHEET_NAMES})
  string(MAKE_C_IDENTIFIER "${sheet_name}" sheet_key)
  list(APPEND TABLE_SHEET_SOURCES ${TABLE_SHEET_${sheet_key}})
  list(APPEND TABLE_STAGE_COMMANDS
    COMMAND ${CMAKE_COMMAND} -E copy ${TABLE_SHEET_${sheet_key}} ${TABLES_STAGE_DIR}/${sheet_name})
endforeach()

# The stage folder is emptied first, so a sheet removed from the sources
# cannot linger in the tables file.
add_custom_command(
  OUTPUT ${TABLES_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TABLES_STAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TABLES_STAGE_DIR}
  ${TABLE_STAGE_COMMANDS}
  COMMAND seatwise-tables build ${TABLES_STAGE_DIR} -o ${TABLES_OUTPUT}
          --assets ${PROJECT_SOURCE_DIR}/assets --assets ${SEATWISE_ASSET_DIR}
  DEPENDS seatwise-tables ${TABLE_SHEET_SOURCES}
  COMMENT "Compiling the tables file from ${CMAKE_CURRENT_SOURCE_DIR}/tables and generated sheets"
  VERBATIM)
list(APPEND SEATWISE_ASSET_OUTPUTS ${TABLES_OUTPUT})
