#!/usr/bin/env bash
# The window program under a virtual display, on a frozen clock: its window opens and shows
# the title screen, takes the keys sent to it, and shows after each, pixel for pixel once
# scaled back to 640 x 350, what moonscope-replay draws for the same clock and keys, also
# when the window is resized. X and Enter end it normally; Ctrl+C and a key end it with
# the break key's report. In zones of +5:30 and of Central Europe's summer, --ut-offset auto,
# --ut-offset -5:30 and a typed -5.5 show the right UT; --fullscreen fills the screen; --help
# and a bad command line open no window.
# Usage: window_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
moonscope=$(realpath "$1") replay=$(realpath "$2") source=$(realpath "$3")

. "$source/tests/app/window_session.sh"
start_display

replay_at '' title.png
replay_at 'ä' typed.png
replay_at 'ä\b' erased.png
replay_at 'ä\b\r' main.png
replay_at 'ä\b\rx' exit.png
replay_at '{break}' break.png
# The live display once the sweep is over, for the local 15:00: UT 9:30 in India, 13:00 in
# Central Europe's summer time.
replay_showing() {  # KEYS PNG TEXT
    replay_at "$1" "$2"
    "$replay" --clock "$clock_setting" --keys "$1" --screen-text "$work/$2.txt"
    grep -qF "$3" "$work/$2.txt" || { echo "window_test: the replay's $2 does not show $3" >&2; exit 1; }
}
replay_showing '-5.5\r' india.png 'UT : 9 : 30 : 0'
replay_showing '-2\r' europe.png 'UT : 13 : 0 : 0'

start_program
expect_screen "at the start" title.png
# The desktop entry's StartupWMClass names this window, and the window carries its icon.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$source/packaging/moonscope.desktop")
find_window && xprop -id "$window" WM_CLASS | grep -qF "\"$wm_class\"" ||
    { echo "window_test: the window's class is not $wm_class" >&2; exit 1; }
# grep reads the whole icon: stopping at the first match would end xprop on a broken pipe,
# and pipefail would take that for a missing icon.
xprop -id "$window" _NET_WM_ICON | grep -F 'Icon (96 x 96)' >/dev/null ||
    { echo "window_test: the window has not the program's icon" >&2; exit 1; }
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

# Ctrl+C is the break key: its report, then any key ends the program with status 1.
start_program
expect_screen "at the start" title.png
send_key ctrl+c
expect_screen "after Ctrl+C" break.png
expect_end Return 1

# The offset from the command line, or typed at the title screen, in a zone of +5:30; and the
# computer's own zone's offset, in India and in Central Europe's summer time.
india='IST-5:30' europe='CET-1CEST,M3.5.0,M10.5.0/3'
start_program "$india" --ut-offset auto
expect_screen "with --ut-offset auto in India" india.png
send_key x
expect_end Return 0
start_program "$india" --ut-offset -5:30
expect_screen "with --ut-offset -5:30" india.png
send_key x
expect_end Return 0
start_program "$india"
expect_screen "at the start" title.png
for key in minus 5 period 5 Return; do send_key "$key"; done
expect_screen "after typing -5.5" india.png
send_key x
expect_end Return 0
start_program "$europe" --ut-offset auto
expect_screen "with --ut-offset auto in Central Europe in summer" europe.png
send_key x
expect_end Return 0

# --fullscreen: the window fills the whole screen from the start, the picture in it. Only a
# window manager makes a window full screen, so one runs for this part alone.
command -v openbox >/dev/null || { echo "window_test: openbox is missing" >&2; exit 1; }
openbox --sm-disable >/dev/null 2>&1 &
window_manager=$!
sleep 0.5
start_program UTC --fullscreen
expect_screen "in full screen" title.png
xdotool getwindowgeometry --shell "$window" | grep -qx 'WIDTH=1600' &&
    xdotool getwindowgeometry --shell "$window" | grep -qx 'HEIGHT=1200' &&
    xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN ||
    { echo "window_test: --fullscreen did not fill the screen of 1600 x 1200" >&2; exit 1; }
for key in Return x; do send_key "$key"; done
expect_end Return 0
kill "$window_manager"
wait "$window_manager" || true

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
