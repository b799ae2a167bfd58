#!/usr/bin/env bash
# The .deb that CPack makes from the build: its control fields name the game and its version and
# depend on the Debian runtime packages only; its contents are the installed layout under /usr.
# Usage: deb_package.sh BUILD_DIR VERSION
source "$(dirname "$0")/common.sh"
build="$1"
version="$2"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -s "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb="${debs[0]}"

# 1. The control fields.
info="$(dpkg-deb --info "$deb")"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = seatwise ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends="$(field Depends)"
for package in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libc6; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
if grep -Eq -- '-dev( |,|$)' <<<"$depends"; then fail "Depends names a -dev package: $depends"; fi
grep -q "Description: a seating-logic puzzle game" <<<"$info" || fail "no description: $info"
grep -q "where everyone belongs, and" <<<"$(field Description)" || fail "the description is cut: $(field Description)"

# 2. The contents: the installed layout under /usr, nothing else.
dpkg-deb --contents "$deb" | awk '{ print $6 }' >"$work/contents.txt"
for file in ./usr/bin/seatwise ./usr/share/seatwise/ExcleData/GameConfigurations.bytes \
    ./usr/share/seatwise/Font/SeatwiseSans-Regular.otf ./usr/share/seatwise/Config/Settings.json \
    ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/icons/hicolor/64x64/apps/$id.png \
    ./usr/share/icons/hicolor/128x128/apps/$id.png ./usr/share/icons/hicolor/256x256/apps/$id.png \
    ./usr/share/man/man6/seatwise.6.gz; do
    grep -qxF "$file" "$work/contents.txt" || fail "the package lacks $file"
done
outside="$(grep -v '^\./usr/' "$work/contents.txt" | grep -vx '\./' || true)"
[ -z "$outside" ] || fail "files outside /usr: $outside"
echo "$(basename "$deb"): $(wc -l <"$work/contents.txt") entries; Depends: $depends"
