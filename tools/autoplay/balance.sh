#!/usr/bin/env bash
# make balance: the bot plays every level document that exists with every strategy, one process
# per run and as many at once as there are cores, then turns the result lines into
# docs/balance.md, docs/balance.png and the balance test's expectations.
#   balance.sh BUILD_DIR [JOBS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build}
jobs=${2:-$(nproc)}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
bot="$build/tools/autoplay/autoplay"
[ -x "$bot" ] || { echo "balance: $bot is not built" >&2; exit 1; }

start=$(date +%s.%N)
results="$build/balance-results.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The level data may be rewritten while the bot plays (a generator, an editor): say so, since the
# report would then mix two campaigns.
data_sum() {
    cat "$root"/resources/worlds/levels/*.xml "$root"/resources/worlds/maps/*.json "$root"/docs/campaign.md | md5sum
}
before=$(data_sum)

strategies=$("$bot" --list-strategies)
for file in "$root"/resources/worlds/levels/level*.xml; do
    level=${file##*/level}
    level=${level%.xml}
    for strategy in $strategies; do echo "$level $strategy"; done
done | xargs -P "$jobs" -L 1 bash -c '"$0" --level "$2" --strategy "$3" > "$1/$2-$3.txt" 2>/dev/null || true' \
    "$bot" "$work"
cat "$work"/*.txt | sort -t= -k2,2n -s > "$results"
wall=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')

if [ "$(data_sum)" != "$before" ]; then
    echo "balance: the levels, maps or campaign page changed during the run: nothing written, run make balance again" >&2
    exit 1
fi
"$bot" --report "$results" --markdown "$root/docs/balance.md" --picture "$root/docs/balance.png" \
    --expected "$root/tests/fixtures/balance/expected.txt" --targets "$root/docs/campaign.md" --wall "$wall"
printf 'balance: %d runs on %d cores in %.1f s of wall time\n' "$(wc -l < "$results")" "$jobs" "$wall"
