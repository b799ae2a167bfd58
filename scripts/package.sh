#!/usr/bin/env bash
# Installs what is missing, builds the release game and packages it: a .deb
# and a .tar.gz of the installed tree in build/release/, and the screenshots
# the AppStream metainfo links to in build/release/screenshots/<version>/ (to
# be published on the game's site).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --preset release >/dev/null
# Only what the packages hold; the tests and benchmarks are not needed here.
cmake --build --preset release -j "$(nproc)" --target seatwise seatwise_assets seatwise_desktop_files
cmake --build --preset release --target seatwise_screenshots
cd build/release
cpack -G "DEB;TGZ"
