#!/usr/bin/env bash
# Lists every resource name the game's code spells out as a literal and every file an
# animation script or the package list points at, and fails on any missing from resources/.
# A literal without an extension is a button stem (its normal, pressed and disabled pictures
# must exist); one ending in "/" is a folder that names are appended to. The level documents'
# maps and the maps' tile sets are checked here too; other names built from the data documents
# are checked by the game's own tests, through the catalogues.
#   tools/rescheck.sh [SOURCES [RESOURCES]]
set -uo pipefail
src=${1:-Classes}
res=${2:-resources}
missing=0
check() { # name, where it was found
    if [ ! -e "$res/$1" ]; then
        echo "missing: $1 (named in $2)"
        missing=$((missing + 1))
    fi
}

# Literal names in the code; names with a format (%d, %s) are built at run time.
while IFS=: read -r file name; do
    name=${name//\"/}
    case "$name" in
    *%*) continue ;;
    */) [ -d "$res/$name" ] || check "$name" "$file" ;;
    *.*) check "$name" "$file" ;;
    *) for state in "" Press Disable; do check "$name$state.png" "$file"; done ;;
    esac
done < <(grep -rhoE --include='*.cpp' --include='*.h' -H \
    '"(UI|worlds|towers|enemys|effects|fonts|sound|packages)/[A-Za-z0-9_@./%-]+"|"Default[A-Za-z0-9@-]*\.png"' "$src" |
    sort -u)

# Every frame an animation script promises, numbered after the script's own picture.
while read -r script; do
    frames=$(grep -oE 'frames="[0-9]+"' "$script" | head -1 | grep -oE '[0-9]+')
    prefix=${script%__000.xml}
    for ((i = 0; i < ${frames:-0}; i++)); do
        check "$(printf '%s__%03d.png' "${prefix#"$res"/}" "$i")" "$script"
    done
done < <(find "$res" -name '*__000.xml' | sort)

# Every package of the list has its page and frame file.
if [ -f "$res/packages/packageList.txt" ]; then
    for name in $(grep -oE 'file="[^"]+"' "$res/packages/packageList.txt" | cut -d'"' -f2); do
        check "packages/$name.png" packageList.txt
        check "packages/$name.plist" packageList.txt
    done
fi

# Every map a level document names, and every tile-set picture those maps draw from (beside
# the map, as Tiled writes it).
for doc in "$res"/worlds/levels/*.xml; do
    [ -e "$doc" ] || continue
    for map in $(grep -oE '\bmap="[^"]+"' "$doc" | cut -d'"' -f2); do
        check "worlds/maps/$map" "${doc#"$res"/}"
        [ -f "$res/worlds/maps/$map" ] || continue
        for image in $(grep -oE '"image" *: *"[^"]+"' "$res/worlds/maps/$map" | sed -E 's/.*"([^"]+)"$/\1/'); do
            check "worlds/maps/$image" "worlds/maps/$map"
        done
    done
done

if [ "$missing" -gt 0 ]; then
    echo "rescheck: $missing missing"
    exit 1
fi
echo "rescheck: every named resource is present"
