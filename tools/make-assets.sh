#!/usr/bin/env bash
# Regenerates everything in resources/ that the tools write. Deterministic: running it twice
# leaves git with nothing to commit.
#   tools/make-assets.sh [BUILD [OUT]]
set -euo pipefail
build=${1:-build}
out=${2:-resources}
tools="$build/tools"
here=$(cd "$(dirname "$0")" && pwd)
dejavu=/usr/share/fonts/truetype/dejavu
# The two faces of docs/art.md: a bold geometric display face for titles, a very legible
# humanist face for numbers and body text.
display=/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf
numbers=/usr/share/fonts/truetype/open-sans/OpenSans-ExtraBold.ttf

mkdir -p "$out/demo" "$out/fonts"
"$tools/artgen" "$out"
"$tools/sfxsynth" "$out"
# The demo's battlefield and the art showcase's map; their tile pictures come from artgen above.
mkdir -p "$out/worlds/maps"
"$tools/mapc" "$here/mapc/samples/battlefield.map" "$out/worlds/maps/battlefield.json" >/dev/null
"$tools/mapc" "$here/mapc/samples/showcase.map" "$out/worlds/maps/showcase.json" >/dev/null
# The benchmarks' crowded battlefield.
"$tools/mapc" "$here/mapc/samples/busy.map" "$out/worlds/maps/busy.json" >/dev/null
# The campaign's level maps, named as the level documents name them.
for map in "$here"/mapc/levels/*.map; do
    "$tools/mapc" "$map" "$out/worlds/maps/$(basename "$map" .map).json" >/dev/null
done

"$tools/fontbake" --font "$dejavu/DejaVuSans-Bold.ttf" --size 40 --out "$out/demo/demo-title" \
    --fill yellow --outline 3 --shadow 0,3
"$tools/fontbake" --font "$dejavu/DejaVuSans-Bold.ttf" --size 24 --out "$out/demo/demo-body" \
    --fill light --outline 2 --shadow 0,2

# Light glyphs take a label's colour; the outline grows with the size so it reads the same.
for size in 30 35 40; do
    "$tools/fontbake" --font "$numbers" --size "$size" --out "$out/fonts/fontTallow$size" \
        --fill light --outline 2 --shadow 0,2
done
for size in 55 70 80; do
    outline=$((size / 18))
    "$tools/fontbake" --font "$display" --size "$size" --out "$out/fonts/fontTallow$size" \
        --fill light --outline "$outline" --shadow 0,$((outline + 1)) --page-width 1024
done
"$tools/fontbake" --font "$display" --size 42 --out "$out/fonts/2005_tallow42" \
    --fill yellow --outline 3 --shadow 0,3
# The dialogs' text face: messages of about fifty characters a line must fit their panels at
# the scales the screens use (0.7 on the tower bar, 0.9 in the zombie guide), so it is baked
# smaller than its name says.
"$tools/fontbake" --font "$display" --size 23 --out "$out/fonts/Font_Yellow_45" \
    --fill yellow --outline 2 --shadow 0,2

"$tools/packer" --root "$out" --list "$here/packer/packages.txt"

# The double-resolution set, for screens that show the design at more than 1.5 times: every
# picture again with twice the pixels (the engine's demo aside), packed the same way. A picture
# a page holds is not kept loose a second time.
rm -rf "$out/hd"
"$tools/artgen" --scale 2 "$out/hd" >/dev/null
"$tools/packer" --root "$out/hd" --list "$here/packer/packages.txt" --scale 2 >/dev/null
# The game reads the one package list and the animation scripts beside the design's pictures.
rm -f "$out/hd/packages/packageList.txt"
find "$out/hd" -name '*.xml' -delete
rmdir "$out/hd/demo" 2>/dev/null || true
sed 's/#.*//' "$here/packer/packages.txt" | while read -r name folder _; do
    [ -n "$name" ] || continue
    grep -o '<key>[^<]*\.png</key>' "$out/hd/packages/$name.plist" | sed 's|<key>\(.*\)</key>|\1|' |
        while read -r picture; do rm -f "$out/hd/$folder/$picture"; done
done

# For review only, outside resources/: one sheet per folder, every picture with its name.
"$tools/artgen" --sheets "$out" "$build/contact-sheets"
# Each world's sample map drawn with its tile sets, to judge how they read together.
for map in "$here"/mapc/samples/*.map; do
    "$tools/artgen" --map-preview "$out" "$map" "$build/contact-sheets/map-$(basename "$map" .map).png"
done
# And each level's map, to judge its roads, plots and scenery at a glance.
for map in "$here"/mapc/levels/*.map; do
    "$tools/artgen" --map-preview "$out" "$map" "$build/contact-sheets/map-$(basename "$map" .map).png"
done
