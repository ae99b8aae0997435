#!/usr/bin/env bash
# moonscope-replay from the outside: the files it leaves, its exit statuses and its one-line
# refusals of a bad command line.
# Usage: replay_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
replay=$(realpath "$2") source=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir no_impact_file
failed=0
fail() { echo "replay_test: $*" >&2; failed=1; }

clock=(--clock "07-16-1994 15:00:00")

# A picture of the screen, 640 x 350, the same for the same keys and clock.
"$replay" "${clock[@]}" --keys '\r' --dir "$source/data" --png title.png ||
    fail "--keys '\\r' --png ended with status $?"
[ "$(identify -format '%w x %h' title.png 2>/dev/null)" = "640 x 350" ] ||
    fail "--png did not write a 640 x 350 picture"
printf '\\r' >keys.txt
"$replay" "${clock[@]}" --keys-file keys.txt --dir "$source/data" --png again.png
cmp -s title.png again.png || fail "the same keys from --keys-file gave another picture"

# The 25 text rows, 80 characters each, in UTF-8: Latin-1 characters and the mark of a cell
# that shows none.
"$replay" "${clock[@]}" --keys '\r' --dir "$source/data" --screen-text screen.txt
sed 's/\xE2\x96\x92/#/g' screen.txt | iconv -f UTF-8 -t ISO-8859-1 >screen.latin1 ||
    fail "--screen-text is not UTF-8"
[ "$(wc -l <screen.latin1)" = 25 ] || fail "--screen-text has $(wc -l <screen.latin1) rows, not 25"
awk 'length($0) != 80 { bad = 1 } END { exit bad }' screen.latin1 ||
    fail "--screen-text has a row that is not 80 characters long"

# What a person sees: after D the entry box has covered the forecast's day labels and its
# column header, which were printed there before.
"$replay" "${clock[@]}" --keys '\r{wait 200}d' --dir "$source/data" --screen-text entry.txt
grep -q 'Enter a new date' entry.txt || fail "no entry box after D"
grep -Eq 'West|East|Day| (1[6-9]|2[0-3]) *$' entry.txt && fail "--screen-text shows what the box covers"

# A trace line for every pass the picture shows, counted from 1, with the four moons: with
# N polls that find no key, N + 1 passes.
for polls in 0 5; do
    "$replay" "${clock[@]}" --keys '\r' --dir "$source/data" --trace trace.json --idle-polls $polls
    [ "$(wc -l <trace.json)" = $((polls + 1)) ] ||
        fail "--idle-polls $polls: $(wc -l <trace.json) trace lines, not $((polls + 1))"
    awk -v want='"stepCount":' '
        index($0, "{" want NR ",") != 1 { print "pass " NR " is not numbered " NR; bad = 1 }
        gsub(/"moon":/, "&") != 4 { print "pass " NR " has not four moons"; bad = 1 }
        END { exit bad }' trace.json || fail "--trace lines are not one a pass"
done

# --moons precise: the same run with the moons where they really are, off the program's own
# orbits (which are level with Jupiter's equator but for their set tilts).
"$replay" "${clock[@]}" --keys '\r' --dir "$source/data" --trace pinned.json --idle-polls 0
"$replay" "${clock[@]}" --keys '\r' --dir "$source/data" --trace precise.json --idle-polls 0 \
    --moons precise
cmp -s pinned.json precise.json && fail "--moons precise placed the moons as the program's own model"

# A fatal report: status 1, the report on the screen.
status=0
"$replay" "${clock[@]}" --keys '\r{wait 300}i' --dir no_impact_file --screen-text fatal.txt \
    2>/dev/null || status=$?
[ "$status" = 1 ] || fail "a fatal report ended with status $status, not 1"
grep -q 'Beliebige Taste zum Fortsetzen drücken' fatal.txt || fail "the fatal report is not on the screen"

# A bad command line: status 2, one line on standard error, no run.
bad_lines=(
    "--clock|07-16-94 15:00:00"
    "--clock-step|soon"
    "--idle-polls|-5"
    "--keys|{key nope}"
    "--keys|\\q"
    "--keys-file|missing.txt"
    "--dir|missing_folder"
    "--png|missing_folder/screen.png"
    "--moons|exact"
    "--frobnicate|1"
    "stray"
    "--png"
)
for line in "${bad_lines[@]}"; do
    IFS='|' read -r -a arguments <<<"$line"
    status=0
    "$replay" "${arguments[@]}" >out.txt 2>err.txt || status=$?
    [ "$status" = 2 ] || fail "\"${arguments[*]}\" ended with status $status, not 2"
    [ "$(wc -l <err.txt)" = 1 ] || fail "\"${arguments[*]}\" said $(wc -l <err.txt) lines, not one"
    [ ! -s out.txt ] || fail "\"${arguments[*]}\" wrote to standard output"
done

"$replay" --help | grep -q -- '--idle-polls' || fail "--help does not list the options"
exit "$failed"
