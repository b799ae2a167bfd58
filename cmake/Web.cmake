# The browser build (configured with emcmake by scripts/web.sh): the libraries
# come from the cache folder scripts/web/libs.sh builds, the assets from a
# native build's asset tree (SEATWISE_WEB_ASSETS), since the content tools
# that make them run on the host.
set(SEATWISE_WEB_ASSETS "" CACHE PATH "Asset tree of a native build, packed into the page's data file")
if(NOT IS_DIRECTORY "${SEATWISE_WEB_ASSETS}")
  message(FATAL_ERROR "SEATWISE_WEB_ASSETS must name a native build's asset folder (build/release/assets)")
endif()

# Exceptions are off by default in this compiler; the game and its libraries use them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# This compiler's standard library has coroutines only under their
# experimental names (engine/platform/Coroutine.h), which it flags as deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The libraries are static builds, whose CMake files name only their -static targets.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
foreach(lib SDL2 SDL2_ttf SDL2_image SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()

# The host's protoc (the same version as the library) writes the generated code.
find_program(Protobuf_PROTOC_EXECUTABLE protoc NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Link options of the page's program.
function(seatwise_web_program target)
  # Options whose quoting CMake and Ninja would mangle go through a response file.
  set(rsp ${CMAKE_CURRENT_BINARY_DIR}/${target}-web.rsp)
  file(WRITE ${rsp} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n"
                    "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']\n")
  target_link_options(${target} PRIVATE
    # Our own SDL build, not the compiler's port (which downloads).
    -sUSE_SDL=0
    # The frame loop returns to the browser each frame (see engine/platform/FramePacing).
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
    -sEXIT_RUNTIME=0 -sINVOKE_RUN=0 -sENVIRONMENT=web
    -lidbfs.js
    "SHELL:--preload-file ${SEATWISE_WEB_ASSETS}@/assets"
    "@${rsp}")
  # The data file is packed at link time: a changed asset links again (scripts/web.sh configures
  # before each build, so new files are seen too).
  file(GLOB_RECURSE assets ${SEATWISE_WEB_ASSETS}/*)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" LINK_DEPENDS "${assets}")
endfunction()
