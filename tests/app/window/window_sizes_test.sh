#!/usr/bin/env bash
# Every row and column of the screen stays visible in the window at 800 x 600, 1280 x 960
# and 1920 x 1080: sampled at the centre of each screen pixel's band the window shows the
# replay's colour, exactly where both factors are at least two, and mostly so (blended with
# a neighbour by at most a third) at 800 x 600. At 1280 x 960 the whole window is what
# moonscope-replay --png-scale 2 writes.
# Usage: window_sizes_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
moonscope=$(realpath "$1") replay=$(realpath "$2") source=$(realpath "$3")
. "$source/tests/app/window/window_session.sh"
start_display 1920x1200

replay_at '' title.png
replay_at '\r' main.png
replay_at '\r' main_at_2.png --png-scale 2

start_program
expect_screen "at the start" title.png
send_key Return
# 1280 x 960 is the window's first size on this display.
expect_screen "after the sweep" main.png
differing=none
same_as_at_2() {
    shoot shot.png &&
        differing=$(compare -metric AE -fuzz 3% "$work/shot.png" "$work/main_at_2.png" null: 2>&1 ||
            true) &&
        [ "$differing" = 0 ]
}
if ! wait_until 30 same_as_at_2; then
    echo "window_sizes_test: at 1280 x 960, $differing pixels differ from --png-scale 2" >&2
    exit 1
fi

# SIZE AREA FUZZ: the window made that size shows the screen in that part of it.
for size in "1920x1080 1440x1080+240+0 3%" "800x600 800x600+0+0 35%" "1280x960 1280x960+0+0 3%"; do
    read -r wanted area fuzz <<<"$size"
    # At the display's corner, so that no part lies off it and goes unpictured.
    find_window && xdotool windowmove "$window" 0 0 windowsize "$window" "${wanted%x*}" "${wanted#*x}"
    expect_screen "made $wanted" main.png "$area" "$fuzz"
done
echo "window_sizes_test: passed"
