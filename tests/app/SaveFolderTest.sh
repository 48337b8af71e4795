#!/usr/bin/env bash
# The launcher and its save folder: a level run on a folder another game owns plays without
# saving and writes its log where --log says; with no home the game refuses a folder below
# wherever it was started and says where a named one is.
set -u
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$work" || exit 1

mkdir owned
doc='<?xml version="1.0"?>
<iScript><node _currentLevel="27"/><node _playersGems="77"/></iScript>'
printf '%s\n' "$doc" > owned/variable.xml
# This shell holds the folder's lock, as a running window does.
exec 9>owned/.lock
flock -n 9 || fail "can not take the lock"
"$exe" --headless --level 1 --seed 1 --frames 120 --save-dir owned --log run.log >out.txt 2>err.txt ||
    fail "the level run failed: $(cat err.txt)"
[ "$(cat owned/variable.xml)" = "$doc" ] || fail "the owned folder's progress was written: $(cat owned/variable.xml)"
grep -q "in use by another running game" err.txt || fail "no word of the folder in use: $(cat err.txt)"
grep -q "belongs to another running game" run.log || fail "--log got no log lines"
grep -q "result: unfinished" out.txt || fail "no result line: $(cat out.txt)"
exec 9>&-

# Once nobody owns it, the run writes there.
"$exe" --headless --level 1 --seed 1 --frames 10 --save-dir owned >/dev/null 2>&1 || fail "second run failed"
grep -q '_currentLevel="0"' owned/variable.xml || fail "the free folder was not written: $(cat owned/variable.xml)"

# No HOME, no XDG_DATA_HOME: no folder below wherever the game starts.
env -u HOME -u XDG_DATA_HOME "$exe" --headless --frames 1 >/dev/null 2>err.txt
[ $? -eq 64 ] || fail "a start with no home was not refused"
grep -q "name one with --save-dir" err.txt || fail "the refusal says nothing useful: $(cat err.txt)"
[ ! -e brindlecast ] || fail "a save folder appeared below the start folder"
env -u HOME -u XDG_DATA_HOME "$exe" --headless --frames 1 --save-dir named >/dev/null 2>err.txt ||
    fail "a start with --save-dir and no home failed: $(cat err.txt)"
grep -q "the progress is kept in $work/named" err.txt || fail "it did not say where it saves: $(cat err.txt)"
[ -e named/.lock ] || fail "the named folder was not taken"
echo "save folder checks passed"
