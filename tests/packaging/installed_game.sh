#!/usr/bin/env bash
# The game installed by `cmake --install` into a temporary prefix: every file of the layout is
# there, the menu entry and the metainfo pass the validators, and once the prefix has been moved
# elsewhere, the installed binary started from another folder plays from the installed resources
# and draws the home screen, the same picture as the build tree's game on the same save.
# Usage: installed_game.sh BUILD_DIR
source "$(dirname "$0")/common.sh"
build="$1"
# Width and height of a PNG, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3*256+$4, $7*256+$8 }'; }

# 1. Install.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
prefix="$work/prefix"
for file in bin/seatwise \
    share/seatwise/ExcleData/GameConfigurations.bytes share/seatwise/Font/SeatwiseSans-Regular.otf \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man6/seatwise.6.gz; do
    [ -s "$prefix/$file" ] || fail "not installed: $file"
done
for size in 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -s "$icon" ] || fail "not installed: $icon"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon"), not ${size}x${size}"
done
[ -x "$prefix/bin/seatwise" ] || fail "bin/seatwise is not executable"

# 2. The desktop files as the desktop's own tools read them.
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net "$prefix"
grep -q "Exec=seatwise$" "$prefix/share/applications/$id.desktop" || fail "the menu entry does not start seatwise"
man_page="$(gzip -dc "$prefix/share/man/man6/seatwise.6.gz")"
for flag in '\-\-screenshot' '\-\-data\-dir' 'XDG_DATA_HOME'; do
    grep -qF -- "$flag" <<<"$man_page" || fail "the man page does not mention $flag"
done

# 3. Move the tree and start the installed game from another folder: a new player plays the first
#    level, then comes back to the home screen.
mkdir -p "$work/moved" "$work/elsewhere"
mv "$prefix" "$work/moved/seatwise"
moved="$work/moved/seatwise"
run=(--headless --now 2026-03-01T09:30:00 --seed 1)
(cd "$work/elsewhere" && "$moved/bin/seatwise" "${run[@]}" --data-dir "$work/installed-data" \
    --autoplay --autoplay-levels 1 --frames 20000 >"$work/autoplay.txt") ||
    fail "the installed game did not play level 1: $(cat "$work/autoplay.txt")"
grep -q "^level 1: won" "$work/autoplay.txt" || fail "level 1 was not won: $(cat "$work/autoplay.txt")"
grep -q "assets from $moved/share/seatwise\$" "$work/installed-data/seatwise.log" ||
    fail "the resources were not read from the moved tree: $(grep 'assets from' "$work/installed-data/seatwise.log")"
cp -r "$work/installed-data" "$work/build-data"
(cd "$work/elsewhere" && "$moved/bin/seatwise" "${run[@]}" --data-dir "$work/installed-data" --frames 240 \
    --print-panels --screenshot installed.png >"$work/panels.txt")
grep -qx MainPanel "$work/panels.txt" || fail "the home panel is not open: $(tr '\n' ' ' <"$work/panels.txt")"
# The build tree's game, on the same save, draws the same picture.
"$build/src/app/seatwise" "${run[@]}" --data-dir "$work/build-data" --frames 240 \
    --screenshot "$work/build.png" >/dev/null
cmp -s "$work/elsewhere/installed.png" "$work/build.png" ||
    fail "the installed game drew another picture than the build tree's"
echo "installed, validated, moved and started from $moved"
