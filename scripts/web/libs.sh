#!/usr/bin/env bash
# Builds the libraries the game needs for the web, once, into a cache folder
# outside the repository, from Debian's own source packages (the compiler's
# ports download from the network at build time, which this build never does).
#
#   scripts/web/libs.sh CACHE_DIR     # prints nothing when every library is built already
#
# CACHE_DIR/prefix is what the game's web build is configured against. A library
# whose stamp file (CACHE_DIR/prefix/.built-NAME) exists is not built again;
# delete the stamp (or the whole folder) to rebuild it.
set -euo pipefail

CACHE="$1"
JOBS="${SEATWISE_WEB_JOBS:-3}"
PREFIX="$CACHE/prefix"
SOURCES="$CACHE/src"
BUILDS="$CACHE/build"
mkdir -p "$PREFIX" "$SOURCES" "$BUILDS"

# Debian source package, version (must match the host's -dev packages, whose
# headers and generated code the game is written against).
SOURCE_PACKAGES=(
  "libsdl2 2.26.5+dfsg-1"
  "freetype 2.12.1+dfsg-5+deb12u4"
  "libsdl2-ttf 2.20.1+dfsg-2"
  "libsdl2-image 2.6.3+dfsg-1"
  "libsdl2-mixer 2.6.2+dfsg-2"
  "protobuf 3.21.12-3+deb12u1"
  "sqlite3 3.40.1-2+deb12u2"
  "fmtlib 9.1.0+ds1-2"
  "nlohmann-json3 3.11.2-2"
  "cli11 2.1.2+ds-1"
)

log() { echo "web-libs: $*" >&2; }

# apt with its own source list, lists and cache under CACHE: the machine's
# sources and package state stay as they are.
private_apt() {
  local tool="$1"
  shift
  local dir="$CACHE/apt"
  "$tool" -o Dir::Etc::SourceList="$dir/etc/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$dir/lists" -o Dir::Cache="$dir/cache" -o Debug::NoLocking=1 \
    -o APT::Sandbox::User="$(id -un)" "$@"
}

prepare_private_apt() {
  local dir="$CACHE/apt"
  mkdir -p "$dir/etc" "$dir/lists/partial" "$dir/cache/archives/partial"
  local key=/usr/share/keyrings/debian-archive-keyring.gpg
  cat >"$dir/etc/sources.list" <<EOF
deb-src [signed-by=$key] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$key] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$key] http://deb.debian.org/debian-security bookworm-security main
EOF
  if [ ! -e "$dir/lists/.updated" ]; then
    log "reading Debian's source lists"
    private_apt apt-get -qq update
    touch "$dir/lists/.updated"
  fi
}

# The unpacked, Debian-patched source tree of a package (fetched when missing).
source_dir() {
  local name="$1" version="$2"
  local upstream="${version%-*}"
  local dir="$SOURCES/$name-$upstream"
  if [ ! -d "$dir" ]; then
    prepare_private_apt
    log "fetching the source of $name $version"
    (cd "$SOURCES" && private_apt apt-get -qq source "$name=$version" >/dev/null)
  fi
  [ -d "$dir" ] || { echo "web-libs: no source tree $dir after apt-get source" >&2; exit 1; }
  echo "$dir"
}

version_of() {
  local entry
  for entry in "${SOURCE_PACKAGES[@]}"; do
    if [ "${entry%% *}" = "$1" ]; then
      echo "${entry#* }"
      return
    fi
  done
  echo "web-libs: no version for $1" >&2
  exit 1
}

# Configures, builds and installs one CMake project into PREFIX.
cmake_install() {
  local name="$1" src="$2"
  shift 2
  local build="$BUILDS/$name"
  emcmake cmake -S "$src" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$build.configure.log" 2>&1 ||
    { tail -30 "$build.configure.log" >&2; exit 1; }
  cmake --build "$build" -j "$JOBS" >"$build.build.log" 2>&1 || { tail -30 "$build.build.log" >&2; exit 1; }
  cmake --install "$build" >"$build.install.log" 2>&1 || { tail -30 "$build.install.log" >&2; exit 1; }
}

build_sdl2() {
  # The configure step alone takes minutes: it checks every symbol by linking.
  cmake_install sdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
}

build_freetype() {
  cmake_install freetype "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_ttf() {
  cmake_install sdl2_ttf "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}

build_sdl2_image() {
  # stb decodes PNG and JPEG, nanosvg draws SVG, miniz writes PNG: all inside the library.
  cmake_install sdl2_image "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
  # The installed config asks for the JPEG and PNG libraries whenever those formats are on, even
  # when stb decodes them; with stb there is nothing to find.
  sed -i 's/^if(SDL2IMAGE_\(JPG\|PNG\) AND NOT SDL2IMAGE_VENDORED/& AND NOT SDL2IMAGE_BACKEND_STB/' \
    "$PREFIX/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
}

build_sdl2_mixer() {
  # The game's sounds are WAVE; Ogg Vorbis comes from the bundled stb_vorbis. Nothing else.
  cmake_install sdl2_mixer "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB
}

build_protobuf() {
  # Only the runtime library: the generated code comes from the host's protoc of the same version.
  cmake_install protobuf "$1" -Dprotobuf_BUILD_TESTS=OFF -Dprotobuf_BUILD_PROTOC_BINARIES=OFF \
    -Dprotobuf_BUILD_LIBPROTOC=OFF -Dprotobuf_WITH_ZLIB=OFF -Dprotobuf_BUILD_SHARED_LIBS=OFF \
    -Dprotobuf_INSTALL=ON -DCMAKE_CXX_FLAGS="-fexceptions" -DCMAKE_EXE_LINKER_FLAGS="-fexceptions"
}

build_sqlite3() {
  # Debian ships the source tree; the single-file amalgamation is generated on the host (tclsh),
  # then compiled for the web. No threads and no extensions loaded from files in a browser.
  local src="$1" gen="$BUILDS/sqlite3-amalgamation"
  if [ ! -f "$gen/sqlite3.c" ]; then
    mkdir -p "$gen"
    (cd "$gen" && "$src/configure" --disable-tcl >configure.log 2>&1 && make -j "$JOBS" sqlite3.c >make.log 2>&1) ||
      { tail -30 "$gen/make.log" >&2; exit 1; }
  fi
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$gen/sqlite3.c" -o "$gen/sqlite3.o"
  mkdir -p "$PREFIX/include" "$PREFIX/lib"
  emar rcs "$PREFIX/lib/libsqlite3.a" "$gen/sqlite3.o"
  cp "$gen/sqlite3.h" "$gen/sqlite3ext.h" "$PREFIX/include/"
}

build_fmtlib() {
  cmake_install fmtlib "$1" -DFMT_TEST=OFF -DFMT_DOC=OFF
}

build_nlohmann_json3() {
  cmake_install nlohmann_json3 "$1" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

build_cli11() {
  cmake_install cli11 "$1" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF \
    -DCLI11_PRECOMPILED=OFF
}

# utfcpp is headers only and its source package is no longer served; the host's
# libutfcpp-dev headers are copied, with a config file for the same target name.
install_utfcpp() {
  mkdir -p "$PREFIX/include" "$PREFIX/lib/cmake/utf8cpp"
  rm -rf "$PREFIX/include/utf8cpp"
  cp -r /usr/include/utf8cpp "$PREFIX/include/"
  cat >"$PREFIX/lib/cmake/utf8cpp/utf8cppConfig.cmake" <<'EOF'
if(NOT TARGET utf8cpp)
  add_library(utf8cpp INTERFACE IMPORTED)
  set_target_properties(utf8cpp PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/../../../include/utf8cpp")
endif()
EOF
}

# qoi (the raster cache's image format) is one header, copied from the host's libqoi-dev.
install_qoi() {
  mkdir -p "$PREFIX/include"
  cp /usr/include/qoi.h "$PREFIX/include/"
}

# One library: its source, its build, its stamp.
build_one() {
  local name="$1"
  local stamp="$PREFIX/.built-$name"
  [ -e "$stamp" ] && return 0
  local version src
  version="$(version_of "$name")"
  src="$(source_dir "$name" "$version")"
  log "building $name $version"
  local start=$SECONDS
  "build_${name//[-.]/_}" "$src"
  log "built $name in $((SECONDS - start)) s"
  echo "$version" >"$stamp"
}

main() {
  local order=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer protobuf sqlite3 fmtlib nlohmann-json3 cli11)
  if [ $# -gt 1 ]; then order=("${@:2}"); fi
  local name
  for name in "${order[@]}"; do build_one "$name"; done
  local headers
  for headers in utfcpp qoi; do
    if [ ! -e "$PREFIX/.built-$headers" ]; then
      "install_$headers"
      touch "$PREFIX/.built-$headers"
    fi
  done
}

# build_<name> for names with dashes
build_libsdl2() { build_sdl2 "$@"; }
build_libsdl2_ttf() { build_sdl2_ttf "$@"; }
build_libsdl2_image() { build_sdl2_image "$@"; }
build_libsdl2_mixer() { build_sdl2_mixer "$@"; }

main "$@"
