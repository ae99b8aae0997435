#!/usr/bin/env bash
# The main display through the replay tool: the sweep and the live passes in the trace, a
# half-hour offset in the live UT, the exit screen and its status, and the break key's report and status.
# Usage: main_display_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
replay=$(realpath "$2") source=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "main_display_test: $1" >&2; exit 1; }
run() {  # KEYS IDLE_POLLS: the exit status is returned
    "$replay" --clock "07-16-1994 15:00:01" --dir "$source/data" --keys "$1" \
        --idle-polls "$2" --screen-text "$work/screen.txt" --trace "$work/trace.jsonl"
}
shows() { grep -qF -- "$1" "$work/screen.txt"; }
pass() { sed -n "${1}p" "$work/trace.jsonl"; }

run '\r' 171 || fail "the run without keys failed"
# 171 passes find no key; the run stops at the key read of the next, which is drawn too.
[ "$(wc -l <"$work/trace.jsonl")" = 172 ] || fail "not one trace line a pass"
# At a pass's end the sweep has moved on one hour; a live pass holds the clock's UT.
pass 1 | grep -q '"stepCount":1,.*"utDay":16,.*"utHour":1,' || fail "pass 1: $(pass 1)"
pass 169 | grep -q '"stepCount":169,.*"utDay":23,.*"utHour":1,' || fail "pass 169: $(pass 169)"
pass 170 | grep -q '"utDay":16,.*"utHour":20,"utMinute":0,"utSecond":1' || fail "pass 170"
shows "UT : 20 : 0 : 1" || fail "the status line does not show the clock's UT"

# An offset of half an hour, typed either way, moves the live UT by its minutes too.
for answer in '-5.5' '-5:30'; do
    run "$answer\\rs" 20 || fail "the run with the offset $answer failed"
    shows "UT : 9 : 30 : 1" || fail "the offset $answer does not show the clock's UT"
done

status=0
run '\rx\r' 5 || status=$?
[ "$status" = 0 ] || fail "X and Enter gave exit status $status"
shows "Moonscope Plotter, December 2026" || fail "no exit screen"

status=0
run '\r{wait 3}{break}q' 5 || status=$?
[ "$status" = 1 ] || fail "the break key gave exit status $status, not 1"
shows "*Unterbrochen*" || fail "no report of the break"
echo "main_display_test: passed"
