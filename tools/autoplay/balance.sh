#!/usr/bin/env bash
# make balance: every level with every strategy at x1, seed 1, played with what the campaign
# player owns on reaching it; the stress runs with 27 times the zombies; then the report
# (docs/balance.md, docs/balance.png), the balance test's expectations and the ledger, and the
# campaign's targets checked: the exit code says whether they all hold.
#
# What the player owns depends on how the levels before went, and the levels are played side by
# side: the planning strategy plays every level with the committed ledger, the campaign's
# economy (shop and settlement, no play) is run on those results to give the ledger they lead
# to, and the levels whose line moved are played again, until the ledger stands still.
# With a third argument, a mod's resources folder: the bot plays its levels instead, against the
# campaign model of docs/campaign.md, and the report, the expectations and the ledger go into
# BUILD_DIR/balance-mod/; nothing of the source tree is written.
#   balance.sh BUILD_DIR [JOBS [RESOURCES_DIR]]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build}
jobs=${2:-$(nproc)}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
bot="$build/tools/autoplay/autoplay"
[ -x "$bot" ] || { echo "balance: $bot is not built" >&2; exit 1; }
resources="$root/resources"
markdown="$root/docs/balance.md" picture="$root/docs/balance.png"
expected="$root/tests/fixtures/balance/expected.txt"
committed="$root/tests/fixtures/balance/ledger.txt"
if [ -n "${3:-}" ]; then
    resources=$(cd "$3" && pwd) || { echo "balance: no resources folder $3" >&2; exit 1; }
    mkdir -p "$build/balance-mod"
    markdown="$build/balance-mod/balance.md" picture="$build/balance-mod/balance.png"
    expected="$build/balance-mod/expected.txt" committed="$build/balance-mod/ledger.txt"
fi

start=$(date +%s.%N)
results="$build/balance-results.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The stress runs: the level that showed the fault, and each world's last.
stress_levels="10 18 36 54 72"
stress=27
rounds=4

data_sum() {
    find "$resources/worlds" "$resources/towers" "$resources/enemys" "$resources/gameProperty.xml" \
        \( -name '*.xml' -o -name '*.json' \) | sort | xargs cat | md5sum
}
before=$(data_sum)

levels=$(ls "$resources"/worlds/levels/ | sed -n 's/^level\([0-9]*\)\.xml$/\1/p' | sort -n)
ledger="$work/ledger.txt"
if [ -f "$committed" ]; then cp "$committed" "$ledger"; else : > "$ledger"; fi

play() { # play LEDGER < "level strategy horde" lines: each run's line into $work/run-*.txt
    # A stress run's search plays only the openings: it asks whether any plan holds at all.
    xargs -P "$jobs" -L 1 bash -c \
        'plays=20; [ "$6" = 1 ] || plays=8
         "$0" --resources "$3" --level "$4" --strategy "$5" --horde "$6" --plays $plays --speed 1 --ledger "$1" \
             > "$2/run-$4-$5-$6.txt" 2>/dev/null || true' \
        "$bot" "$1" "$work" "$resources"
}

todo=$levels
settled=no
for round in $(seq 1 $rounds); do
    # The later levels first: their plays are the longest.
    for level in $(printf "%s\n" $todo | sort -rn); do echo "$level best 1"; done | play "$ledger"
    cat "$work"/run-*-best-1.txt > "$work/best.txt"
    "$bot" --resources "$resources" --campaign-run "$work/next.txt" --from-results "$work/best.txt" \
        2> "$work/campaign.log" > /dev/null
    # Only the towers and the items change how a level plays; the coins and gems in hand only
    # what the shop buys later, which the next line's towers and items show.
    owned() { grep '^level=' "$1" | cut -d' ' -f1-3 | sort; }
    todo=$( (diff <(owned "$ledger") <(owned "$work/next.txt") || true) |
        sed -n 's/^> level=\([0-9]*\) .*/\1/p' | sort -n | tr '\n' ' ')
    cp "$work/next.txt" "$ledger"
    echo "balance: round $round: the ledger moved on ${todo:-no level}"
    if [ -z "$todo" ]; then settled=yes; break; fi
done
grep '^campaign:' "$work/campaign.log" > "$work/shopping.txt" || true

strategies=$("$bot" --list-strategies | grep -vx best)
# The stress runs first: they are the longest, and started last they would leave the other
# cores idle while the last few finish.
{
    for level in $levels; do
        case " $stress_levels " in *" $level "*) for strategy in best $strategies; do echo "$level $strategy $stress"; done ;; esac
    done
    for level in $levels; do
        for strategy in $strategies; do echo "$level $strategy 1"; done
    done
} | play "$ledger"
cat "$work"/run-*.txt | sort -t= -k2,2n -s > "$results"
wall=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')

if [ "$(data_sum)" != "$before" ]; then
    echo "balance: the levels, maps or catalogues changed during the run: nothing written, run make balance again" >&2
    exit 1
fi
cp "$ledger" "$committed"
status=0
"$bot" --report "$results" --markdown "$markdown" --picture "$picture" --expected "$expected" --targets "$root/docs/campaign.md" \
    --ledger "$ledger" --shopping "$work/shopping.txt" --settled "$settled" || status=$?
printf 'balance: %d runs on %d cores in %.1f s of wall time\n' "$(wc -l < "$results")" "$jobs" "$wall"
[ "$resources" = "$root/resources" ] || echo "balance: the report on $resources is in $build/balance-mod/"
exit $status
