# The levels: seatwise-levels checks every level source (a level with no or
# several solutions, or one the deduction solver cannot finish, fails the
# build), then writes the level, map, clue, name, chapter and daily sheets for
# the tables step, one map prefab "Map/<MapName>.json" per level and, for a
# level without a picture of its own, its scene's room picture "LevelIcon/<map id>".
file(GLOB_RECURSE LEVEL_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/levels/*.json)
set(LEVELS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/levels)
file(GLOB SCENE_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/LevelIcon/*.svg)
set(LEVELS_CHECK_STAMP ${CMAKE_CURRENT_BINARY_DIR}/levels-check.stamp)
set(LEVELS_SHEET_DIR ${CMAKE_CURRENT_BINARY_DIR}/level-sheets)
set(LEVELS_EXPORT_STAMP ${CMAKE_CURRENT_BINARY_DIR}/levels-export.stamp)
set(LEVEL_SHEETS "")
foreach(sheet LevelData MapData InfoData NameData PlotData PlotLevelData DayLevelData)
  list(APPEND LEVEL_SHEETS ${LEVELS_SHEET_DIR}/${sheet}.csv)
endforeach()

add_custom_command(
  OUTPUT ${LEVELS_CHECK_STAMP}
  COMMAND seatwise-levels check --levels-dir ${LEVELS_DIR} --assets ${PROJECT_SOURCE_DIR}/assets --stamp ${LEVELS_CHECK_STAMP}
  DEPENDS seatwise-levels ${LEVEL_SOURCES}
  COMMENT "Checking every level: one solution, reachable by deduction"
  VERBATIM)

add_custom_command(
  OUTPUT ${LEVEL_SHEETS} ${LEVELS_EXPORT_STAMP}
  COMMAND seatwise-levels export --levels-dir ${LEVELS_DIR} --sheets ${LEVELS_SHEET_DIR}
          --assets ${SEATWISE_ASSET_DIR} --art ${PROJECT_SOURCE_DIR}/assets
          --portraits ${PROJECT_SOURCE_DIR}/assets --stamp ${LEVELS_EXPORT_STAMP}
  DEPENDS seatwise-levels ${LEVEL_SOURCES} ${LEVELS_CHECK_STAMP} ${SCENE_PICTURES}
  COMMENT "Writing the level sheets, map prefabs, room pictures, rooms and puzzles"
  VERBATIM)

list(APPEND SEATWISE_GENERATED_SHEETS ${LEVEL_SHEETS})
list(APPEND SEATWISE_ASSET_OUTPUTS ${LEVELS_CHECK_STAMP} ${LEVELS_EXPORT_STAMP})
