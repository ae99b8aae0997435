#!/usr/bin/env bash
# The window program with --fullscreen under a window manager: the window fills the whole
# screen from the start, the title screen in it.
# Usage: window_fullscreen_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
moonscope=$(realpath "$1") replay=$(realpath "$2") source=$(realpath "$3")

. "$source/tests/app/window/window_session.sh"
start_display

replay_at '' title.png

# --fullscreen: the window fills the whole screen from the start, the picture in it. Only a
# window manager makes a window full screen, so one runs for this part alone.
command -v openbox >/dev/null || { echo "window_fullscreen_test: openbox is missing" >&2; exit 1; }
openbox --sm-disable >/dev/null 2>&1 &
window_manager=$!
# A window manager that runs names itself on the root window; a window opened before that
# is not made full screen.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
    { echo "window_fullscreen_test: openbox did not start" >&2; exit 1; }
start_program UTC --fullscreen
expect_screen "in full screen" title.png
xdotool getwindowgeometry --shell "$window" | grep -qx 'WIDTH=1600' &&
    xdotool getwindowgeometry --shell "$window" | grep -qx 'HEIGHT=1200' &&
    xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN ||
    { echo "window_fullscreen_test: --fullscreen did not fill the screen of 1600 x 1200" >&2; exit 1; }
for key in Return x; do send_key "$key"; done
expect_end Return 0
kill "$window_manager"
wait "$window_manager" || true
echo "window_fullscreen_test: passed"
