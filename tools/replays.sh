#!/usr/bin/env bash
# make replays: the bot plays every level at x1 with its strongest strategy and records it, and
# each replay is played back at x2 and on uneven frames: all must match. Then every strategy
# plays every level at x1 and at x2: results, hearts and stars must be the same.
#   replays.sh BUILD_DIR [JOBS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
jobs=${2:-$(nproc)}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
bot="$build/tools/autoplay/autoplay"
game="$build/brindlecast"
for tool in "$bot" "$game"; do [ -x "$tool" ] || { echo "replays: $tool is not built" >&2; exit 1; }; done
strategies=$("$bot" --list-strategies)
strongest=mixed
if grep -qx best <<<"$strategies"; then strongest=best; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

levels=$(for f in "$root"/resources/worlds/levels/level*.xml; do l=${f##*/level}; echo "${l%.xml}"; done | sort -n)

# Record at x1, play back twice; one line per level: "LEVEL x2=... uneven=...".
check_level() {
    local bot=$1 game=$2 work=$3 strategy=$4 level=$5
    local replay="$work/level$level.replay"
    "$bot" --level "$level" --strategy "$strategy" --speed 1 --record "$replay" >/dev/null 2>&1 || true
    local fast uneven
    fast=$("$game" --headless --replay "$replay" --speed 2 2>/dev/null | tail -1 || true)
    uneven=$("$game" --headless --replay "$replay" --uneven-frames 2>/dev/null | tail -1 || true)
    echo "$level | x2: ${fast:-no output} | uneven: ${uneven:-no output}"
}
export -f check_level
echo "$levels" | xargs -P "$jobs" -I{} bash -c 'check_level "$@"' _ "$bot" "$game" "$work" "$strongest" {} |
    sort -n > "$work/replays.txt"
total=$(wc -l < "$work/replays.txt")
matching=$(grep -c 'x2: replay matches.*uneven: replay matches' "$work/replays.txt" || true)
grep -v 'x2: replay matches.*uneven: replay matches' "$work/replays.txt" | sed 's/^/differs: level /' || true
echo "replays: $matching of $total levels match at x2 and on uneven frames ($strongest, recorded at x1)"

# The same bot at x1 and x2: everything but the wall time must agree.
for level in $levels; do for s in $strategies; do for speed in 1 2; do echo "$level $s $speed"; done; done; done |
    xargs -P "$jobs" -L 1 bash -c '"$0" --level "$2" --strategy "$3" --speed "$4" 2>/dev/null |
        sed -e "s/ wall=[^ ]*//" > "$1/speed-$2-$3-$4.txt" || true' "$bot" "$work"
runs=0
same=0
for level in $levels; do for s in $strategies; do
    runs=$((runs + 1))
    if cmp -s "$work/speed-$level-$s-1.txt" "$work/speed-$level-$s-2.txt"; then
        same=$((same + 1))
    else
        echo "differs at x1 and x2: $(cat "$work/speed-$level-$s-1.txt") / $(cat "$work/speed-$level-$s-2.txt")"
    fi
done; done
echo "speeds: $same of $runs runs end the same at x1 and x2 (every strategy, every level)"
[ "$matching" -eq "$total" ] && [ "$same" -eq "$runs" ]
