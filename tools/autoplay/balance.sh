#!/usr/bin/env bash
# make balance: the bot plays every level document that exists with every strategy, one process
# per run and as many at once as there are cores, then turns the result lines into
# docs/balance.md, docs/balance.png and the balance test's expectations.
# With a third argument, a mod's resources folder: the bot plays its levels instead, against the
# campaign model of docs/campaign.md, and the report goes into BUILD_DIR/balance-mod/; nothing of
# the source tree is written.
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
if [ -n "${3:-}" ]; then
    resources=$(cd "$3" && pwd) || { echo "balance: no resources folder $3" >&2; exit 1; }
    mkdir -p "$build/balance-mod"
    markdown="$build/balance-mod/balance.md" picture="$build/balance-mod/balance.png"
    expected="$build/balance-mod/expected.txt"
fi

start=$(date +%s.%N)
results="$build/balance-results.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The level data may be rewritten while the bot plays (a generator, an editor): say so, since the
# report would then mix two campaigns.
data_sum() {
    cat "$resources"/worlds/levels/*.xml "$resources"/worlds/maps/*.json "$root"/docs/campaign.md | md5sum
}
before=$(data_sum)

strategies=$("$bot" --list-strategies)
for file in "$resources"/worlds/levels/level*.xml; do
    level=${file##*/level}
    level=${level%.xml}
    for strategy in $strategies; do echo "$level $strategy"; done
done | xargs -P "$jobs" -L 1 bash -c \
    '"$0" --resources "$2" --campaign "$3" --level "$4" --strategy "$5" > "$1/$4-$5.txt" 2>/dev/null || true' \
    "$bot" "$work" "$resources" "$root/docs/campaign.md"
cat "$work"/*.txt | sort -t= -k2,2n -s > "$results"
wall=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')

if [ "$(data_sum)" != "$before" ]; then
    echo "balance: the levels, maps or campaign page changed during the run: nothing written, run make balance again" >&2
    exit 1
fi
"$bot" --report "$results" --markdown "$markdown" --picture "$picture" \
    --expected "$expected" --targets "$root/docs/campaign.md" --wall "$wall"
printf 'balance: %d runs on %d cores in %.1f s of wall time\n' "$(wc -l < "$results")" "$jobs" "$wall"
[ "$resources" = "$root/resources" ] || echo "balance: the report on $resources is in $build/balance-mod/"
