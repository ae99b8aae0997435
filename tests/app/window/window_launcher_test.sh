#!/usr/bin/env bash
# ./run.sh answers the title screen's offset with the computer's own zone: in Berlin at
# 21:00 on a December evening the window shows 20:00 UT, as moonscope-replay draws it for
# the offset -1, with no key pressed. The launcher runs in a copy of the tree whose set-up
# and build are stand-ins and whose build/app/moonscope starts the program under test.
# Usage: window_launcher_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
moonscope=$(realpath "$1") replay=$(realpath "$2") source=$(realpath "$3")

. "$source/tests/app/window/window_session.sh"
start_display

clock_setting="12-10-2026 21:00:00"
replay_at '-1\r' berlin.png
"$replay" --clock "$clock_setting" --keys '-1\r' --screen-text "$work/berlin.txt"
grep -qF 'UT : 20 : 0 : 0' "$work/berlin.txt" ||
    { echo "window_launcher_test: the replay for the offset -1 does not show 20:00 UT" >&2; exit 1; }

tree=$work/tree
mkdir -p "$tree/tools" "$tree/build/app" "$tree/data" "$work/bin"
cp "$source/run.sh" "$tree/"
cp "$source/data/MOONSCOP.SL9" "$tree/data/"
printf '#!/bin/sh\n' >"$tree/tools/setup.sh"
printf '#!/bin/sh\n' >"$work/bin/cmake"
{
    printf '#!/bin/sh\n'
    printf 'FAKETIME=%q DONT_FAKE_MONOTONIC=1 ' "2026-12-10 21:00:00"
    printf 'ASAN_OPTIONS=%q LSAN_OPTIONS=%q LD_PRELOAD=%q ' "$asan_options" "$leak_options" "$preload"
    printf 'exec %q "$@"\n' "$moonscope"
} >"$tree/build/app/moonscope"
chmod +x "$tree/tools/setup.sh" "$work/bin/cmake" "$tree/build/app/moonscope"

(PATH=$work/bin:$PATH TZ=Europe/Berlin exec "$tree/run.sh") 2>"$work/moonscope.log" &
program_pid=$!
expect_screen "started by ./run.sh in Berlin at 21:00" berlin.png
send_key x
expect_end Return 0
echo "window_launcher_test: passed"
