#!/usr/bin/env bash
# Walks every screen of the game with the scripts in docs/scripts/ and docs/scripts/walk/, each in
# its own folder under OUT (default build/screens) holding its screenshots, on a fresh data folder.
# Uses the release build (cmake --preset release && cmake --build --preset release).
#   scripts/walk-screens.sh [OUT] [WxH]
# The scripts of docs/scripts/walk/ that need the developer switch say so in their first lines
# ("Needs the developer switch"); their data folder gets a settings.json that turns it on.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$(realpath -m "${1:-build/screens}")
size=${2:-540x1170}
game=$root/build/release/src/app/seatwise
[[ -x $game ]] || { echo "walk-screens: no release build at $game" >&2; exit 2; }

status=0
ms() { echo $(($(date +%s%N) / 1000000)); }
seconds() { local t=$(($(ms) - $1)); printf '%d.%d' $((t / 1000)) $((t % 1000 / 100)); }
start=$(ms)
for script in "$root"/docs/scripts/every-screen.play "$root"/docs/scripts/walk/*.play; do
    name=$(basename "$script" .play)
    dir=$out/$name
    rm -rf "$dir"
    mkdir -p "$dir/data"
    if head -n 5 "$script" | grep -q "^# Needs the developer switch"; then
        echo '{ "debug": { "IsDebug": true } }' > "$dir/data/settings.json"
    fi
    t0=$(ms)
    if (cd "$dir" && "$game" --headless --window "$size" --data-dir "$dir/data" --now 2026-03-01T09:30:00 \
            --seed 5 --script "$script" > run.out 2> run.err); then
        result=$(tail -n 1 "$dir/run.out")
    else
        result="FAILED: $(grep -m 1 '^seatwise: ' "$dir/run.err" || tail -n 1 "$dir/run.err")"
        status=1
    fi
    printf '%-14s %6s s  %s\n' "$name" "$(seconds "$t0")" "${result#script $script: }"
done
printf 'all: %s s wall, screenshots in %s\n' "$(seconds "$start")" "$out"
exit $status
