#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through CTest. The
# sanitizer build treats warnings as errors. First the layout of the C++
# files is checked (scripts/format-check.sh; SEATWISE_FORMAT_CHECK=0 skips it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
if [ "${SEATWISE_FORMAT_CHECK:-1}" = 1 ]; then scripts/format-check.sh; fi
PRESET="${SEATWISE_TEST_PRESET:-asan}"
JOBS="$(nproc)"
cmake --preset "$PRESET"
cmake --build --preset "$PRESET" -j "$JOBS"
ctest --preset "$PRESET" -j "$JOBS" "$@"
