#!/usr/bin/env bash
# Builds the fuzz targets with clang into BUILD and runs each for SECONDS, seeded with the
# seeds fuzz/seeds.txt names (fixtures and our own resources). Usage: fuzz/run.sh BUILD SECONDS JOBS
set -eu
build=${1:-build-fuzz}
seconds=${2:-60}
jobs=${3:-4}
here=$(cd "$(dirname "$0")/.." && pwd)

runtime=$(ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null | head -n 1 || true)
if ! command -v clang++ >/dev/null || [ -z "$runtime" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang libclang-rt-dev
    else
        echo "The fuzz build needs clang and libFuzzer. Install them with:" >&2
        echo "  sudo apt-get install -y clang libclang-rt-dev" >&2
        exit 1
    fi
fi

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DBRINDLECAST_FUZZ=ON -DBRINDLECAST_TESTS=OFF -DBRINDLECAST_BENCH=OFF -DBRINDLECAST_TOOLS=OFF >/dev/null
targets=$(grep -E '^[a-z_]+ ' "$here/fuzz/seeds.txt" | cut -d' ' -f1)
cmake --build "$build" -j "$jobs" --target $(for t in $targets; do printf 'fuzz_%s ' "$t"; done)

# Seeds: the files fuzz/seeds.txt names for each target (patterns below the repository).
while read -r target patterns; do
    case "$target" in '' | \#*) continue ;; esac
    mkdir -p "$build/corpus/$target"
    (cd "$here" && for file in $patterns; do [ -f "$file" ] && cp "$file" "$build/corpus/$target/" || true; done)
done <"$here/fuzz/seeds.txt"

# The targets run side by side, at most JOBS at a time; each says how many inputs it ran.
failed=0
pids=()
for target in $targets; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
    dict=()
    [ -f "$here/fuzz/$target.dict" ] && dict=(-dict="$here/fuzz/$target.dict")
    echo "== fuzz_$target for ${seconds}s"
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 "${dict[@]}" \
        -artifact_prefix="$build/crash-$target-" "$build/corpus/$target" >"$build/fuzz-$target.log" 2>&1 &
    pids+=("$!:$target")
done
for entry in "${pids[@]}"; do
    if ! wait "${entry%%:*}"; then
        echo "fuzz_${entry#*:} found a fault: see $build/fuzz-${entry#*:}.log" >&2
        failed=1
    fi
    echo "fuzz_${entry#*:}: $(grep -h 'stat::number_of_executed_units' "$build/fuzz-${entry#*:}.log" | awk '{print $2}') inputs ran"
done
exit $failed
