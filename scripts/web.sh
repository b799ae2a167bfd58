#!/usr/bin/env bash
# Builds the game for the web and writes a folder to serve: build/web/site.
#
#   scripts/web.sh          # install what is missing, build the libraries once, build the page
#   scripts/web.sh --test   # the same, then play it in headless Chromium (tests/web/web_test.py)
#
# The libraries are built from Debian's source packages into
# ${SEATWISE_WEB_CACHE:-${XDG_CACHE_HOME:-~/.cache}/seatwise-web} the first time (a quarter
# of an hour or more; SDL2's configure alone takes minutes) and reused afterwards. The game's
# assets come from the native release build, which this script builds too.
set -euo pipefail
cd "$(dirname "$0")/.."

TEST=0
for arg in "$@"; do
  case "$arg" in
    --test) TEST=1 ;;
    -h | --help) sed -n '2,10p' "$0"; exit 0 ;;
    *) echo "web.sh: unknown argument $arg (try --help)" >&2; exit 2 ;;
  esac
done

JOBS="${SEATWISE_WEB_JOBS:-3}"
CACHE="${SEATWISE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/seatwise-web}"
BUILD=build/web
SITE="$BUILD/site"
# Debian's node finds Debian's JavaScript packages (the compiler's acorn) only here.
export NODE_PATH=/usr/share/nodejs

# 1. What the web build needs besides the desktop's packages.
scripts/setup-deps.sh
WEB_PACKAGES=(emscripten dpkg-dev tcl)
if [ "$TEST" = 1 ]; then WEB_PACKAGES+=(chromium python3-websocket python3-pil brotli); fi
missing=()
for pkg in "${WEB_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web.sh: installing ${missing[*]}"
  SUDO=()
  [ "$(id -u)" -eq 0 ] || SUDO=(sudo -n)
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}" ||
    { "${SUDO[@]}" apt-get update && DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; }
fi

# 2. The libraries, once.
SEATWISE_WEB_JOBS="$JOBS" scripts/web/libs.sh "$CACHE"

# 3. The native build: its asset tree (made by the content tools) is what the page loads.
cmake --preset release >/dev/null
cmake --build --preset release -j "$JOBS" --target seatwise seatwise_assets

# 4. The game for the web.
PREFIX="$CACHE/prefix"
emcmake cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSEATWISE_UNITY=ON \
  -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DSEATWISE_WEB_ASSETS="$PWD/build/release/assets" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target seatwise

# 5. The folder to serve.
rm -rf "$SITE"
mkdir -p "$SITE"
cp src/app/web/index.html src/app/web/seatwise-page.js "$SITE/"
cp "$BUILD"/src/app/seatwise.{js,wasm,data} "$SITE/"
echo "web.sh: the page is in $SITE; serve it with: python3 -m http.server -d $SITE 8000 --bind 127.0.0.1"

if [ "$TEST" = 1 ]; then
  /usr/bin/python3 tests/web/web_test.py --site "$SITE" --game build/release/src/app/seatwise --out "$BUILD/test"
fi
