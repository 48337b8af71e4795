#!/usr/bin/env bash
# Builds the .deb from the built tree, unpacks it into a temporary root as dpkg would install
# it, and plays from there: the installed executable must find the installed data by itself.
#   PackageTest.sh BUILD_DIR
# Exit 77 (skipped) when the Debian tools are missing.
set -eu
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is missing (make deps installs it)"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$work"/out/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libpugixml1v5 libcjson1 libc6; do
    case "$depends" in *"$lib"*) ;; *) echo "FAIL: Depends lacks $lib: $depends"; exit 1 ;; esac
done

root="$work/root"
dpkg -x "$deb" "$root"
exe="$root/usr/bin/brindlecast"
[ -x "$exe" ] || { echo "FAIL: no executable in the package"; exit 1; }
[ -f "$root/usr/share/brindlecast/resources/worlds/worlds.xml" ] || { echo "FAIL: no resources"; exit 1; }
for size in 16 24 32 48 64 128 256 512; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/brindlecast.png"
    [ -f "$icon" ] || { echo "FAIL: no ${size}px icon"; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/brindlecast.desktop"
if command -v appstream-util >/dev/null; then
    appstream-util validate-relax --nonet "$root/usr/share/metainfo/brindlecast.metainfo.xml"
fi

# From another folder, with no option pointing at the data: it must be the unpacked copy,
# not the source tree this was built from.
cd "$work"
found=$("$exe" --version | sed -n 's/^resources: //p')
[ "$found" = "$(realpath "$root")/usr/share/brindlecast/resources/" ] ||
    { echo "FAIL: the installed game reads $found"; exit 1; }
"$exe" --headless --frames 90 --save-dir "$work/save" --screenshot "$work/shot.png" 2>"$work/run.log" ||
    { cat "$work/run.log"; echo "FAIL: the installed game did not run"; exit 1; }
if grep -q "can not load picture\|can not find sprite frame\|does not exist" "$work/run.log"; then
    cat "$work/run.log"
    echo "FAIL: the installed game misses files"
    exit 1
fi
[ "$(head -c 4 "$work/shot.png" | od -An -tx1 | tr -d ' ')" = "89504e47" ] || { echo "FAIL: no PNG"; exit 1; }
echo "package $(basename "$deb") installs and runs"
