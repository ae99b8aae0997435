#!/usr/bin/env bash
# The window program's break key: Ctrl+C shows the break report, as moonscope-replay draws
# it, and any key then ends the program with status 1.
# Usage: window_break_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
moonscope=$(realpath "$1") replay=$(realpath "$2") source=$(realpath "$3")

. "$source/tests/app/window/window_session.sh"
start_display

replay_at '' title.png
replay_at '{break}' break.png

# Ctrl+C is the break key: its report, then any key ends the program with status 1.
start_program
expect_screen "at the start" title.png
send_key ctrl+c
expect_screen "after Ctrl+C" break.png
expect_end Return 1
echo "window_break_test: passed"
