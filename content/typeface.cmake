# The game's font: a subset of the system's Noto Sans CJK SC cut to every
# character the game's texts use (sheets, generated sheets, JSON assets, the
# game's code, the labels of the analytics chart). Runs after the sheet steps so that generated sheets count.
find_program(SEATWISE_FONT_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT SEATWISE_FONT_PYTHON)
  find_program(SEATWISE_FONT_PYTHON NAMES python3 REQUIRED)
endif()
set(SEATWISE_CJK_COLLECTION_Regular /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
set(SEATWISE_CJK_COLLECTION_Bold /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc)

file(GLOB FONT_TEXT_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/content/tables/*.csv
  ${PROJECT_SOURCE_DIR}/src/game/*/*.cpp ${PROJECT_SOURCE_DIR}/src/game/*/*.h
  ${PROJECT_SOURCE_DIR}/src/game/*/*/*.cpp ${PROJECT_SOURCE_DIR}/src/game/*/*/*.h
  ${PROJECT_SOURCE_DIR}/tools/seatwise-analytics/*.cpp)
file(GLOB_RECURSE FONT_JSON_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.json
  ${PROJECT_SOURCE_DIR}/content/*.json)
list(APPEND FONT_TEXT_SOURCES ${FONT_JSON_SOURCES} ${SEATWISE_GENERATED_SHEETS} ${SEATWISE_GENERATED_TEXTS})
list(REMOVE_DUPLICATES FONT_TEXT_SOURCES)
set(FONT_SOURCES_FILE ${CMAKE_CURRENT_BINARY_DIR}/font-text-sources.txt)
list(JOIN FONT_TEXT_SOURCES "\n" FONT_SOURCES_TEXT)
file(GENERATE OUTPUT ${FONT_SOURCES_FILE} CONTENT "${FONT_SOURCES_TEXT}\n")

foreach(weight Regular Bold)
  set(font_out ${SEATWISE_ASSET_DIR}/Font/SeatwiseSans-${weight}.otf)
  add_custom_command(
    OUTPUT ${font_out}
    COMMAND ${SEATWISE_FONT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/font-subset/make_font.py
            --collection ${SEATWISE_CJK_COLLECTION_${weight}} --family "Noto Sans CJK SC"
            --sources-file ${FONT_SOURCES_FILE} --output ${font_out}
            --chars-out ${SEATWISE_ASSET_DIR}/Font/SeatwiseSans-${weight}.chars.txt
    DEPENDS ${FONT_TEXT_SOURCES} ${FONT_SOURCES_FILE} ${PROJECT_SOURCE_DIR}/tools/font-subset/make_font.py
    COMMENT "Cutting the game font (${weight})"
    VERBATIM)
  list(APPEND SEATWISE_ASSET_OUTPUTS ${font_out})
endforeach()

# The font's licence travels with it.
set(font_licence ${SEATWISE_ASSET_DIR}/Font/LICENSE-fonts-noto-cjk.txt)
add_custom_command(OUTPUT ${font_licence}
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-noto-cjk/copyright ${font_licence}
  DEPENDS /usr/share/doc/fonts-noto-cjk/copyright VERBATIM)
list(APPEND SEATWISE_ASSET_OUTPUTS ${font_licence})
