#!/usr/bin/env bash
# Builds the fuzz targets with clang into BUILD and runs each for SECONDS, seeded with the
# shared fixtures and our own resources. Usage: fuzz/run.sh BUILD SECONDS JOBS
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
cmake --build "$build" -j "$jobs" --target fuzz_tile_map fuzz_catalogues

seed() { # seed DIR FILES...
    local dir=$1
    shift
    mkdir -p "$dir"
    for file in "$@"; do [ -f "$file" ] && cp "$file" "$dir/" || true; done
}
seed "$build/corpus/tile_map" "$here"/tests/fixtures/shared/tiled-json/*
seed "$build/corpus/catalogues" "$here"/fuzz/seeds/catalogues/*.xml "$here"/resources/*.xml

for target in tile_map catalogues; do
    echo "== fuzz_$target for ${seconds}s"
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -dict="$here/fuzz/$target.dict" \
        -artifact_prefix="$build/crash-$target-" "$build/corpus/$target"
done
