# The game's music and sound effects, synthesised at build time into "Music/".
set(SOUNDS_STAMP ${CMAKE_CURRENT_BINARY_DIR}/sounds.stamp)
add_custom_command(
  OUTPUT ${SOUNDS_STAMP}
  COMMAND seatwise-sounds --out ${SEATWISE_ASSET_DIR}/Music --stamp ${SOUNDS_STAMP}
  DEPENDS seatwise-sounds
  COMMENT "Synthesising music and sound effects"
  VERBATIM)
list(APPEND SEATWISE_ASSET_OUTPUTS ${SOUNDS_STAMP})
