#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it.
# Any arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/src/app/seatwise "$@"
