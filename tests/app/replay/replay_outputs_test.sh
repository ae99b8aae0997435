#!/usr/bin/env bash
# The replay tool's output files against every kind of target: what it refuses (two outputs
# naming one file among them), what it replaces, and that a failure of any output or an ending
# signal leaves every output as it was, byte for byte, and no new file behind. Each case has a folder of its own; a case that needs a user without
# root's rights runs as nobody.
# Usage: replay_outputs_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
replay=$(realpath "$2") source=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "replay_outputs_test: $case: $*" >&2; failed=1; }

source "$(dirname "$0")/as_nobody.sh"
mkdir "$work/data"
cp "$source/data/MOONSCOP.SL9" "$work/data/"
run=(--clock "07-16-1994 15:00:00" --keys '\r' --dir "$work/data")

# Every name in the folder with its kind, mode, link text, device numbers and bytes.
snapshot() {
    (cd "$1" && find . -mindepth 1 -printf '%p %y %m %l\n' | sort &&
        find . -type f -exec sha256sum {} + | sort -k2 &&
        find . -type c -printf '%p %t:%T\n' -o -type b -printf '%p %t:%T\n' | sort)
}

# STATUS LINE [replay options...]: runs in the case's folder, a hang counting as a failure;
# the status and the one line on standard error (none for an empty LINE) are checked.
expect() {
    local want_status=$1 want_line=$2 status=0
    shift 2
    (cd "$work/$case" && timeout 20 "${prefix[@]}" "$replay" "${run[@]}" "$@" >"$work/out.txt" \
        2>"$work/err.txt") || status=$?
    [ "$status" = "$want_status" ] || fail "exit status $status, not $want_status"
    if [ -z "$want_line" ]; then
        [ ! -s "$work/err.txt" ] || fail "said \"$(cat "$work/err.txt")\""
    else
        [ "$(cat "$work/err.txt")" = "moonscope-replay: $want_line" ] ||
            fail "said \"$(cat "$work/err.txt")\", not \"moonscope-replay: $want_line\""
    fi
}

begin() {  # CASE: a folder of its own, and the replay run as the user of the case
    case=$1 prefix=()
    mkdir "$work/$case"
    printf 'what was there\n' >"$work/$case/old.txt"
}

unchanged() { [ "$(snapshot "$work/$case")" = "$before" ] || fail "what was there has changed"; }

# Refused before anything is written: nothing is made, the named output or any other.
begin device
if mknod "$work/device/node" c 1 7 2>/dev/null; then
    before=$(snapshot "$work/device")
    expect 2 "cannot write node: not a regular file" --png node --screen-text new.txt
    unchanged
else
    echo "replay_outputs_test: device: skipped, no device node can be made here (needs root)"
fi

begin fifo
mkfifo "$work/fifo/pipe"
before=$(snapshot "$work/fifo")
expect 2 "cannot write pipe: not a regular file" --png new.png --screen-text pipe
unchanged

begin folder
mkdir "$work/folder/inside"
printf 'kept\n' >"$work/folder/inside/file"
before=$(snapshot "$work/folder")
expect 2 "cannot write inside: Is a directory" --png new.png --trace inside
unchanged

# A link is followed: the file it names is made or replaced, and the link stays as it was.
begin dangling
ln -s made.png "$work/dangling/link"
expect 0 "" --png link
[ "$(readlink "$work/dangling/link")" = made.png ] || fail "the link is not as it was"
[ "$(identify -format '%w x %h' "$work/dangling/made.png" 2>/dev/null)" = "640 x 350" ] ||
    fail "no picture where the link points"

begin live
ln -s old.txt "$work/live/link"
chmod 640 "$work/live/old.txt"
expect 0 "" --screen-text link
[ "$(readlink "$work/live/link")" = old.txt ] || fail "the link is not as it was"
[ "$(wc -l <"$work/live/old.txt")" = 25 ] || fail "the file the link names was not replaced"
[ "$(stat -c %a "$work/live/old.txt")" = 640 ] || fail "the replaced file lost its mode"
[ "$(ls -A "$work/live")" = "$(printf 'link\nold.txt')" ] || fail "left $(ls -A "$work/live")"

# A folder the user may not write: refused, though the file in it could be written.
begin read-only
if ! can_hold_back; then
    echo "replay_outputs_test: read-only: skipped, cannot run as nobody here"
else
    chmod 666 "$work/read-only/old.txt"
    chmod 555 "$work/read-only"
    prefix=("${as_user[@]}")
    before=$(snapshot "$work/read-only")
    expect 2 "cannot write old.txt: Permission denied" --screen-text old.txt
    unchanged
    chmod 755 "$work/read-only"
fi

# Two outputs that name one file, by name or through a link: refused before anything is
# written.
begin same
ln -s old.txt "$work/same/link"
before=$(snapshot "$work/same")
expect 2 "cannot write new.txt: the same file as new.txt" --png new.txt --trace new.txt
expect 2 "cannot write link: the same file as old.txt" --screen-text old.txt --trace link
unchanged

# A write that fails half-way, here at the file size limit (blocks of 1024 bytes): the file
# is named with the system's reason, and every output is left as it was, those written whole
# too.
begin full
printf 'old picture\n' >"$work/full/old.png"
printf 'old screen\n' >"$work/full/screen.txt"
before=$(snapshot "$work/full")
prefix=(bash -c 'ulimit -f 100 && exec "$@"' limit)
expect 1 "cannot write old.png: File too large" --png old.png --png-scale 8 --trace old.txt \
    --screen-text screen.txt
unchanged

# A signal while the run is under way, one that asks and one that a program rarely expects:
# the program ends with it, its new files removed.
for signal in TERM QUIT; do
    begin "signal-$signal"
    before=$(snapshot "$work/$case")
    (ulimit -c 0 && cd "$work/$case" && exec "$replay" "${run[@]}" --idle-polls 1000000000 \
        --png old.txt --screen-text new.txt 2>"$work/err.txt") &
    runner=$!
    for _ in $(seq 100); do
        [ "$(find "$work/$case" -name '*.new-*' | wc -l)" = 2 ] && break
        sleep 0.05
    done
    [ "$(find "$work/$case" -name '*.new-*' | wc -l)" = 2 ] || fail "no new files under way"
    kill -"$signal" "$runner"
    status=0
    wait "$runner" || status=$?
    want=$((128 + $(kill -l "$signal")))
    [ "$status" = "$want" ] || fail "exit status $status, not $want (SIG$signal's)"
    [ ! -s "$work/err.txt" ] || fail "said \"$(cat "$work/err.txt")\""
    unchanged
done

exit "$failed"
