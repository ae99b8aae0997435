#!/usr/bin/env bash
# The impact mode through the whole program, headless: I opens the fragment table over the
# delivered impact file, a letter shows that fragment's impact moment with the mark and its
# label, X goes back to the main display, and a missing file ends the program with the report.
# Usage: impact_mode_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
replay=$(realpath "$2") source=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "impact_mode_test: $1" >&2; cat "$work/screen.txt" >&2; exit 1; }
run() {  # DIR KEYS: the screen text after the keys; the exit status is returned
    "$replay" --clock "07-16-1994 15:00:00" --dir "$1" --keys "$2" --idle-polls 50 \
        --screen-text "$work/screen.txt"
}
shows() { grep -qF -- "$1" "$work/screen.txt"; }

run "$source/data" '\rig' || fail "the run with fragment G failed"
shows "Fragment Impact Times" || fail "no fragment table"
shows "G  18  7 33" || fail "fragment G is not listed"
shows "Impact G" || fail "no label for fragment G"
shows "DATE : 7 - 18 - 1994" || fail "not on the day of fragment G"
shows "UT : 7 : 33 : 0" || fail "not at the time of fragment G"

run "$source/data" '\rigx' || fail "the run leaving with X failed"
shows "Fragment Impact Times" && fail "the fragment table is still shown after X"
shows "i - comet impact" || fail "no main menu after X"

# The delivered file with each form of line end gives the same table.
run "$source/data" '\ri' || fail "the run with the table failed"
cp "$work/screen.txt" "$work/table_cr_lf.txt"
for form in cr lf; do
    mkdir "$work/$form"
    if [ $form = cr ]; then strip=$'\n'; else strip=$'\r'; fi
    tr -d "$strip" <"$source/data/MOONSCOP.SL9" >"$work/$form/MOONSCOP.SL9"
    run "$work/$form" '\ri' || fail "the run with $form line ends failed"
    cmp -s "$work/screen.txt" "$work/table_cr_lf.txt" ||
        fail "the file with $form line ends gives another table"
done

mkdir "$work/empty"
status=0
run "$work/empty" '\ri\r' 2>"$work/stderr.txt" || status=$?
[ "$status" = 1 ] || fail "a missing impact file gave exit status $status, not 1"
shows "Datei nicht gefunden" || fail "no report of the missing file"
grep -qF "$work/empty/MOONSCOP.SL9: No such file or directory" "$work/stderr.txt" ||
    fail "no reason for the missing file on standard error: $(cat "$work/stderr.txt")"

# A file that is there but cannot be read: the same report, and the system's reason on
# standard error. Permissions do not hold the superuser back, so root runs a copy as nobody.
mkdir -p "$work/folder/MOONSCOP.SL9" "$work/unreadable"
cp "$source/data/MOONSCOP.SL9" "$work/unreadable/"
chmod 000 "$work/unreadable/MOONSCOP.SL9"
as_user=()
if [ "$(id -u)" = 0 ]; then
    chmod 777 "$work"  # the screen text is written beside its target and renamed into place
    cp "$replay" "$work/replay"
    replay="$work/replay"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    touch "$work/screen.txt"
    chmod 666 "$work/screen.txt"
fi
for case in "folder|Is a directory" "unreadable|Permission denied"; do
    IFS='|' read -r folder reason <<<"$case"
    status=0
    (cd "$work" && "${as_user[@]}" "$replay" --clock "07-16-1994 15:00:00" --dir "$folder" \
        --keys '\ri\r' --screen-text "$work/screen.txt" 2>"$work/stderr.txt") || status=$?
    [ "$status" = 1 ] || fail "$folder: exit status $status, not 1"
    shows "Datei nicht gefunden in MOONSCOP.SL9" || fail "$folder: no report on the screen"
    [ "$(cat "$work/stderr.txt")" = "Datei nicht gefunden in MOONSCOP.SL9 ($folder/MOONSCOP.SL9: $reason)" ] ||
        fail "$folder: standard error says \"$(cat "$work/stderr.txt")\""
done
echo "impact_mode_test: passed"
