# Script mode (cmake -P): runs the built game headless at the phone sizes and
# keeps what it rasterised as the shipped rasters in ASSETS/Rasters.
#   -DGAME=<seatwise binary> -DASSETS=<asset tree> -DWORK=<scratch folder> -DSTAMP=<file to touch>
# Per size: a new player's start (loading bar, privacy panel), one level played
# by the test player (which gives consent), then a returning player's start
# (loading bar, the next level), and the home panel on its own (a player past
# the first levels starts there). Every frame of the starts is drawn.
foreach(var GAME ASSETS WORK STAMP)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "SeedRasters.cmake needs -D${var}=...")
  endif()
endforeach()

set(shipped ${ASSETS}/Rasters)
file(REMOVE_RECURSE ${shipped} ${WORK})
file(MAKE_DIRECTORY ${shipped})

set(common --assets ${ASSETS} --headless --seed 1 --now 2026-03-01T09:30:00)
foreach(size 540x1170 1080x2340)
  set(data ${WORK}/${size})
  foreach(run "--frames;200" "--autoplay;--autoplay-levels;1" "--frames;200" "--show;UI/MainPanel;--frames;5")
    execute_process(
      COMMAND ${GAME} ${common} --window ${size} --data-dir ${data} ${run}
      RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "the game failed (${status}) at ${size} with ${run}:\n${errors}")
    endif()
  endforeach()
  file(GLOB made ${data}/cache/rasters/*.qoi)
  file(COPY ${made} DESTINATION ${shipped})
endforeach()

file(GLOB shipped_files ${shipped}/*.qoi)
list(LENGTH shipped_files count)
message(STATUS "shipped rasters: ${count}")
file(REMOVE_RECURSE ${WORK})
file(TOUCH ${STAMP})
