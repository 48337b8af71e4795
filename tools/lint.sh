#!/usr/bin/env bash
# clang-tidy with the repository's .clang-tidy over C++ sources, using the build's compile
# commands. With no file given: the sources changed since BASE (default: where this branch left
# main, or the last commit when it is main itself). --lines reports only on the lines that
# changed since BASE, which is what CI holds a change to: old code a change merely passes
# through does not fail it.
# usage: tools/lint.sh BUILD_DIR [--all | --lines | FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: tools/lint.sh BUILD_DIR [--all | FILE...]}
shift
command -v clang-tidy >/dev/null || { echo "clang-tidy not installed: lint skipped"; exit 77; }
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: configure first"; exit 2; }

sources() {
    git ls-files 'engine/*.cpp' 'Classes/*.cpp' 'app/*.cpp' 'tools/*.cpp' |
        grep -v -e '/gles2/' -e '^app/android/'
}

base_commit() {
    local base=${BASE:-}
    if [ -z "$base" ]; then
        base=$(git merge-base HEAD main 2>/dev/null || true)
        if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
            base=$(git rev-parse --verify -q HEAD~1 || true)
        fi
    fi
    echo "$base"
}

if [ "${1:-}" = "--lines" ]; then
    base=$(base_commit)
    [ -n "$base" ] || { echo "lint: no earlier commit to compare with"; exit 0; }
    command -v clang-tidy-diff >/dev/null || { echo "clang-tidy-diff not installed: lint skipped"; exit 77; }
    out=$(git diff -U0 "$base" -- 'engine/*.cpp' 'Classes/*.cpp' 'app/desktop/*.cpp' 'tools/*.cpp' |
        clang-tidy-diff -p1 -path "$build" -quiet -j "${JOBS:-4}" 2>&1) || true
    echo "$out" | grep -v -e '^[0-9]* warnings* generated' -e '^Suppressed' -e '^Use -header-filter' \
        -e '^No relevant changes' -e '^$' || true
    if echo "$out" | grep -qE '(warning|error):'; then exit 1; fi
    exit 0
fi

if [ "${1:-}" = "--all" ]; then
    files=$(sources)
elif [ $# -gt 0 ]; then
    files="$*"
else
    base=$(base_commit)
    [ -n "$base" ] || { echo "lint: no earlier commit to compare with"; exit 0; }
    changed=$(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
    # A changed header is checked through the sources beside it.
    files=$(for f in $changed; do
        case $f in *.h) [ -f "${f%.h}.cpp" ] && echo "${f%.h}.cpp" ;; *) echo "$f" ;; esac
    done | sort -u | grep -x -F -f <(sources) || true)
fi
[ -n "$files" ] || { echo "lint: no C++ source to check"; exit 0; }
echo "lint: $(echo "$files" | wc -w) file(s)"
out=$(mktemp)
status=0
# shellcheck disable=SC2086
printf '%s\n' $files | xargs -P "${JOBS:-4}" -n 4 clang-tidy -p "$build" --quiet >"$out" 2>&1 || status=$?
grep -v -e '^[0-9]* warnings* generated' -e '^Suppressed' -e '^Use -header-filter' "$out" || true
rm -f "$out"
exit $status
