#!/usr/bin/env bash
# The window program ends as a shell expects: SIGTERM from outside with status 143, SIGINT
# with 130, SIGHUP with 129, and its window destroyed by another client or the loss of the X
# server with one line and status 1.
# Usage: window_signals_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
moonscope=$(realpath "$1") replay=$(realpath "$2") source=$(realpath "$3")
. "$source/tests/app/window/window_session.sh"
start_display
replay_at '' title.png

# Job control on: a background job is then not started with SIGINT ignored.
set -m
for signal in TERM:143 INT:130 HUP:129; do
    start_program
    expect_screen "at the start" title.png
    kill -s "${signal%:*}" "$program_pid"
    expect_status "after SIG${signal%:*}" "${signal#*:}"
done

# Another client destroys the window: one line, status 1, as for the X server's end.
start_program
expect_screen "at the start" title.png
find_window && xdotool windowclose "$window"
expect_status "after its window was destroyed" 1
# Which request meets the missing window first depends on the moment: a window's request
# (BadWindow) or a picture's (BadDrawable).
if [ "$(wc -l <"$work/moonscope.log")" != 1 ] ||
    ! grep -qE '^moonscope: the display refused the window: Bad(Window|Drawable) \(' "$work/moonscope.log"; then
    echo "window_signals_test: the window's destruction was not told in one line:" >&2
    cat "$work/moonscope.log" >&2
    exit 1
fi

start_program
expect_screen "at the start" title.png
kill "$xvfb_pid"
wait "$xvfb_pid" || true
xvfb_pid=
expect_status "after the X server ended" 1
if [ "$(wc -l <"$work/moonscope.log")" != 1 ]; then
    echo "window_signals_test: the X server's end was told in more than one line:" >&2
    cat "$work/moonscope.log" >&2
    exit 1
fi
echo "window_signals_test: passed"
