#!/usr/bin/env bash
# Runs one libFuzzer target for a while:
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer flags…]
# e.g. scripts/fuzz.sh tables_decode 600
# Builds build/fuzz with clang-14 (SEATWISE_FUZZ=ON) the first time. The saved
# corpus fuzz/corpus/TARGET/ is read but never written; new inputs go to
# build/fuzz/corpus/TARGET/, crashes to build/fuzz/artifacts/TARGET/. To keep
# a finding as a regression test, minimise it and copy it into fuzz/corpus/TARGET/.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET SECONDS [libFuzzer flags...]" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
case "$target" in *[!A-Za-z0-9_]*|"") echo "fuzz.sh: bad target name: $target" >&2; exit 2;; esac
case "$seconds" in *[!0-9]*|"") echo "fuzz.sh: SECONDS must be a whole number" >&2; exit 2;; esac

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
if [ ! -f "$build/build.ninja" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSEATWISE_FUZZ=ON -DSEATWISE_TESTS=OFF -DSEATWISE_BENCH=OFF
fi
ninja -C "$build" -j4 "fuzz_$target"

seeds=$root/fuzz/corpus/$target
work=$build/corpus/$target
artifacts=$build/artifacts/$target
mkdir -p "$work" "$artifacts" "$seeds"
exec "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$@" "$work" "$seeds"
