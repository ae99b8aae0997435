#!/usr/bin/env bash
# Where the programs find the impact file, through the replay tool: without --dir the
# current folder first, its name in any case, then (for a program of this build) the source
# tree's data/; with --dir exactly that one folder.
# Usage: impact_file_lookup_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
replay=$(realpath "$2") source=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/elsewhere" "$work/own" "$work/empty"

fail() { echo "impact_file_lookup_test: $1" >&2; cat "$work/screen.txt" >&2; exit 1; }
run() {  # FOLDER [OPTIONS...]: fragment G chosen from the folder, the screen text left behind
    local folder=$1
    shift
    (cd "$folder" && "$replay" --clock "07-16-1994 15:00:00" --keys '\rig' --idle-polls 50 \
        --screen-text "$work/screen.txt" "$@" 2>"$work/stderr.txt")
}
shows() { grep -qF -- "$1" "$work/screen.txt"; }

# Started elsewhere, the program of this build reads the delivered file of its source tree.
run "$work/elsewhere" || fail "the run from another folder failed"
shows "UT : 7 : 33 : 0" || fail "the delivered file was not found from another folder"

# A file of the current folder comes first, whatever the case of its name.
sed 's/^G,18,7,33,/G,19,8,44,/' "$source/data/MOONSCOP.SL9" >"$work/own/moonscop.sl9"
run "$work/own" || fail "the run with a file of the current folder failed"
shows "UT : 8 : 44 : 0" || fail "the file of the current folder was not the one read"

# --dir is the one folder looked in: an empty one is a missing file, nothing else is tried.
status=0
run "$work/elsewhere" --dir "$work/empty" || status=$?
[ "$status" = 1 ] || fail "--dir with no impact file gave exit status $status, not 1"
shows "Datei nicht gefunden" || fail "--dir with no impact file did not report it missing"
status=0
run "$source/data" --dir "$work/empty" || status=$?
[ "$status" = 1 ] || fail "--dir read the current folder's impact file too"
run "$work/elsewhere" --dir "$work/own" || fail "the run with --dir failed"
shows "UT : 8 : 44 : 0" || fail "--dir did not read the folder's file"
echo "impact_file_lookup_test: passed"
