#!/usr/bin/env bash
# Regenerates everything in resources/ that the tools write. Deterministic: running it twice
# leaves git with nothing to commit.
set -euo pipefail
build=${1:-build}
out=resources
tools="$build/tools"
fonts=/usr/share/fonts/truetype/dejavu

"$tools/artgen" "$out"
"$tools/sfxsynth" "$out"
mkdir -p "$out/demo"
"$tools/fontbake" --font "$fonts/DejaVuSans-Bold.ttf" --size 40 --out "$out/demo/demo-title" \
    --fill yellow --outline 3 --shadow 0,3
"$tools/fontbake" --font "$fonts/DejaVuSans-Bold.ttf" --size 24 --out "$out/demo/demo-body" \
    --fill light --outline 2 --shadow 0,2
