#!/usr/bin/env bash
# The forecast sweep in the window is drawn before the eyes, a pass a frame: pictures taken
# 0.6 s and 1.6 s into it show the curves partly drawn, more in the second; S stops them
# where they are, as the replay's S after that many passes does; the sweep ends on the
# replay's picture. With --fast the finished chart comes in a frame or two.
# Usage: window_sweep_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR KEY_LATENCY
set -euo pipefail
moonscope=$(realpath "$1") replay=$(realpath "$2") source=$(realpath "$3") key_latency=$(realpath "$4")
. "$source/tests/app/window/window_session.sh"
start_display

replay_at '' title.png
replay_at '\r' first_pass.png --idle-polls 0
replay_at '\r' swept.png

# Sleeps until SECONDS after the moment STARTED ($EPOCHREALTIME) was taken.
sleep_until() {  # STARTED SECONDS
    local left
    left=$(awk -v s="$1" -v d="$2" -v now="$EPOCHREALTIME" 'BEGIN { print s + d - now }')
    awk -v l="$left" 'BEGIN { exit !(l > 0) }' && sleep "$left"
    return 0
}

start_program
expect_screen "at the start" title.png
send_key Return
started=$EPOCHREALTIME
sleep_until "$started" 0.6
shoot early.png
sleep_until "$started" 1.6
shoot later.png
early_left=$(differing_pixels early.png swept.png)
later_left=$(differing_pixels later.png swept.png)
early_drawn=$(differing_pixels early.png first_pass.png)
if ! [ "$early_drawn" -gt 0 ] || ! [ "$early_left" -gt "$later_left" ] || ! [ "$later_left" -gt 0 ]; then
    echo "window_sweep_test: the sweep is not drawn as it goes: drawn at 0.6 s $early_drawn," \
        "left at 0.6 s $early_left, at 1.6 s $later_left pixels" >&2
    exit 1
fi
expect_screen "after the sweep" swept.png
send_key x
expect_end Return 0

# S about 1 s into the sweep: the picture that stays is the replay's with S after some pass
# near the 60th, and so its curves end above the last day line.
start_program
expect_screen "at the start" title.png
send_key Return
sleep 1
send_key s
sleep 1
shoot stopped.png
stopped_at=
for offset in $(seq 0 50); do
    for polls in $((60 + offset)) $((60 - offset)); do
        replay_at "\\r{wait $polls}s" stopped_replay.png
        if [ "$(differing_pixels stopped.png stopped_replay.png)" = 0 ]; then
            stopped_at=$polls
            break 2
        fi
    done
done
if [ -z "$stopped_at" ]; then
    echo "window_sweep_test: after S the window shows no picture of a sweep stopped by S" >&2
    exit 1
fi
echo "window_sweep_test: S stopped the sweep after pass $((stopped_at + 1)) of 169"
kill "$program_pid"
expect_status "after SIGTERM" 143

# --fast: the sweep runs unpaced, and its picture reaches the window in a few frames.
start_program UTC --fast
expect_screen "at the start" title.png
find_window
read -r _ frames milliseconds < <("$key_latency" "$window" +Return)
expect_screen "after the fast sweep" swept.png
if [ "$frames" -gt 10 ]; then
    echo "window_sweep_test: with --fast the sweep took $frames frames" >&2
    exit 1
fi
echo "window_sweep_test: with --fast the sweep took $frames frames, the last $milliseconds ms after the key"
echo "window_sweep_test: passed"
