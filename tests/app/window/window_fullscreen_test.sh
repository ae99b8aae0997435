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
# Openbox runs the start-up command once it manages windows: one mapped before that may be
# left unmapped, and SDL then waits for it forever. Naming itself on the root window comes
# earlier, while a loaded machine may still be in that gap.
openbox --sm-disable --startup "touch $work/openbox-ready" >/dev/null 2>&1 &
window_manager=$!
wait_until 30 test -e "$work/openbox-ready" ||
    { echo "window_fullscreen_test: openbox did not start" >&2; exit 1; }
start_program UTC --fullscreen
expect_screen "in full screen" title.png
# The window manager resizes the window in its own time, after the first picture perhaps.
fills_screen() {
    find_window &&
        [ "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')" = \
            "$(printf 'WIDTH=1600\nHEIGHT=1200')" ] &&
        xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN
}
wait_until 30 fills_screen ||
    { echo "window_fullscreen_test: --fullscreen did not fill the screen of 1600 x 1200" >&2; exit 1; }
expect_screen "filling the screen" title.png
for key in Return x; do send_key "$key"; done
expect_end Return 0
kill "$window_manager"
wait "$window_manager" || true
echo "window_fullscreen_test: passed"
