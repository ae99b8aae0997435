#!/usr/bin/env bash
# The window program's UT offset in zones of +5:30 and of Central Europe's summer:
# --ut-offset auto, --ut-offset -5:30 and a typed -5.5 show the UT that moonscope-replay
# shows for the same offset, also with the moons placed by the precise model. The forecast is drawn at once (--fast): its sweep in the window
# has a test of its own.
# Usage: window_zones_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
moonscope=$(realpath "$1") replay=$(realpath "$2") source=$(realpath "$3")

. "$source/tests/app/window/window_session.sh"
start_display

replay_at '' title.png
# The live display once the sweep is over, for the local 15:00: UT 9:30 in India, 13:00 in
# Central Europe's summer time.
replay_showing() {  # KEYS PNG TEXT
    replay_at "$1" "$2"
    "$replay" --clock "$clock_setting" --keys "$1" --screen-text "$work/$2.txt"
    grep -qF "$3" "$work/$2.txt" || { echo "window_zones_test: the replay's $2 does not show $3" >&2; exit 1; }
}
replay_showing '-5.5\r' india.png 'UT : 9 : 30 : 0'
replay_showing '-2\r' europe.png 'UT : 13 : 0 : 0'

# The offset from the command line, or typed at the title screen, in a zone of +5:30; and the
# computer's own zone's offset, in India and in Central Europe's summer time.
india='IST-5:30' europe='CET-1CEST,M3.5.0,M10.5.0/3'
start_program "$india" --fast --ut-offset auto
expect_screen "with --ut-offset auto in India" india.png
send_key x
expect_end Return 0
start_program "$india" --fast --ut-offset -5:30
expect_screen "with --ut-offset -5:30" india.png
send_key x
expect_end Return 0
start_program "$india" --fast
expect_screen "at the start" title.png
for key in minus 5 period 5 Return; do send_key "$key"; done
expect_screen "after typing -5.5" india.png
send_key x
expect_end Return 0
# The moons where they really are, as the replay tool places them.
replay_at '-5.5\r' india-precise.png --moons precise
cmp -s "$work/india.png" "$work/india-precise.png" &&
    { echo "window_zones_test: --moons precise drew the program's own model" >&2; exit 1; }
# Its title says so: the window is found only by "Moonscope Plotter (precise)".
window_title='Moonscope Plotter \(precise\)'
start_program "$india" --fast --ut-offset -5:30 --moons precise
expect_screen "with --moons precise" india-precise.png
send_key x
expect_end Return 0
window_title='Moonscope Plotter'
start_program "$europe" --fast --ut-offset auto
expect_screen "with --ut-offset auto in Central Europe in summer" europe.png
send_key x
expect_end Return 0
echo "window_zones_test: passed"
