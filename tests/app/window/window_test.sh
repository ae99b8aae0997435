#!/usr/bin/env bash
# The window program under a virtual display, on a frozen clock: its window opens and shows
# the title screen with the program's class and icon, takes the keys sent to it, and shows
# after each, pixel for pixel once scaled back to 640 x 350, what moonscope-replay draws for
# the same clock and keys, also when the window is resized; X and Enter end it normally. On
# the virtual display it draws without OpenGL, in one thread.
# --help and a bad command line open no window. The break key, the zones and full screen
# have tests of their own beside this one, so that they run side by side.
# Usage: window_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
moonscope=$(realpath "$1") replay=$(realpath "$2") source=$(realpath "$3")

. "$source/tests/app/window/window_session.sh"
start_display

replay_at '' title.png
replay_at 'ä' typed.png
replay_at 'ä\b' erased.png
replay_at 'ä\b\r' main.png
replay_at 'ä\b\rx' exit.png

start_program
expect_screen "at the start" title.png
# The desktop entry's StartupWMClass names this window, and the window carries its icon.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$source/packaging/moonscope.desktop")
has_class() { find_window && xprop -id "$window" WM_CLASS | grep -qF "\"$wm_class\""; }
wait_until 30 has_class || { echo "window_test: the window's class is not $wm_class" >&2; exit 1; }
# grep reads the whole icon: stopping at the first match would end xprop on a broken pipe,
# and pipefail would take that for a missing icon.
has_icon() { find_window && xprop -id "$window" _NET_WM_ICON | grep -F 'Icon (96 x 96)' >/dev/null; }
wait_until 30 has_icon || { echo "window_test: the window has not the program's icon" >&2; exit 1; }
# A virtual display has no graphics card: the window draws with SDL's own renderer from the
# start, without loading OpenGL's software rasteriser and its threads. (The sanitizer build
# preloads that rasteriser itself; see window_session.sh.)
if [ -z "$asan_runtime" ]; then
    ! grep -q -e libLLVM -e swrast_dri "/proc/$program_pid/maps" &&
        grep -qx 'Threads:[[:space:]]*1' "/proc/$program_pid/status" ||
        { echo "window_test: the window loaded OpenGL's software rasteriser or its threads" >&2; exit 1; }
fi
send_key adiaeresis
expect_screen "after ä" typed.png
send_key BackSpace
expect_screen "after Backspace" erased.png
send_key Return
expect_screen "after Enter" main.png
# Made taller, the window keeps the picture's proportions: 1280 x 960 between bands.
find_window && xdotool windowsize "$window" 1280 1100
expect_screen "made 1280 x 1100" main.png 1280x960+0+70
send_key x
expect_screen "after X" exit.png 1280x960+0+70
expect_end Return 0

# --help and a bad command line answer without a window: they work with no display at all.
status=0
DISPLAY= "$moonscope" --help >"$work/help.txt" 2>"$work/help.err" || status=$?
[ "$status" = 0 ] && grep -q -- '--ut-offset' "$work/help.txt" && [ ! -s "$work/help.err" ] ||
    { echo "window_test: --help ended with status $status or did not list the options" >&2; exit 1; }
for arguments in "--frobnicate" "--ut-offset 5.3" "--ut-offset" "stray"; do
    status=0
    # shellcheck disable=SC2086
    DISPLAY= "$moonscope" $arguments >"$work/out.txt" 2>"$work/err.txt" || status=$?
    if [ "$status" != 2 ] || [ "$(wc -l <"$work/err.txt")" != 1 ] || [ -s "$work/out.txt" ]; then
        echo "window_test: \"$arguments\" ended with status $status, or said not one line" >&2
        exit 1
    fi
done
echo "window_test: passed"
