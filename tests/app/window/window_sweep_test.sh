#!/usr/bin/env bash
# The forecast sweep in the window is drawn before the eyes, a pass a frame: two pictures
# taken part-way show the curves partly drawn, more in the second; S stops them where they
# are, as the replay's S after that many passes does; the sweep ends on the replay's picture. With --fast the finished chart comes in a frame or two.
# Usage: window_sweep_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR KEY_LATENCY
set -euo pipefail
moonscope=$(realpath "$1") replay=$(realpath "$2") source=$(realpath "$3") key_latency=$(realpath "$4")
. "$source/tests/app/window/window_session.sh"
start_display

replay_at '' title.png
replay_at '\r' first_pass.png --idle-polls 0
replay_at '\r' swept.png

# A picture of the sweep part-way: no longer the title or the first pass, not yet the whole
# sweep; left is then the number of pixels still to draw.
left=
mid_sweep() {  # PNG
    shoot "$1" && [ "$(differing_pixels "$1" title.png)" -gt 0 ] &&
        [ "$(differing_pixels "$1" first_pass.png)" -gt 0 ] &&
        left=$(differing_pixels "$1" swept.png) && [ "$left" -gt 0 ]
}
drawn_further() { mid_sweep later.png && [ "$left" -lt "$early_left" ]; }

start_program
expect_screen "at the start" title.png
send_key Return
wait_until 30 mid_sweep early.png ||
    { echo "window_sweep_test: no picture of the sweep part-way" >&2; exit 1; }
early_left=$left
wait_until 30 drawn_further ||
    { echo "window_sweep_test: the sweep is not drawn as it goes: $early_left pixels left" \
        "in one picture part-way, and no later one with fewer" >&2; exit 1; }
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
# Stopped: two pictures a moment apart are the same.
stays() {
    shoot stopped.png && sleep 0.3 && shoot again.png &&
        [ "$(compare -metric AE "$work/stopped.png" "$work/again.png" null: 2>&1 || true)" = 0 ]
}
wait_until 30 stays || { echo "window_sweep_test: after S the picture still changes" >&2; exit 1; }
stopped_at=
for offset in $(seq 0 110); do
    for polls in $((60 + offset)) $((60 - offset)); do
        [ "$polls" -ge 0 ] && [ "$polls" -le 168 ] || continue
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
