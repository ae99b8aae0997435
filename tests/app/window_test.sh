#!/usr/bin/env bash
# The window program under a virtual display, on a frozen clock: its window opens and shows
# the title screen, takes the keys sent to it, and shows after each, pixel for pixel once
# scaled back to 640 x 350, what moonscope-replay draws for the same clock and keys, also
# when the window is resized. X and Enter end it normally; Ctrl+C and a key end it with
# the break key's report. In zones of +5:30 and of Central Europe's summer, --ut-offset auto,
# --ut-offset -5:30 and a typed -5.5 show the right UT; --help and a bad command line open
# no window.
# Usage: window_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
moonscope=$(realpath "$1") replay=$(realpath "$2") source=$(realpath "$3")

if ! command -v Xvfb >/dev/null; then
    echo "window_test: skipped, Xvfb is not installed (Debian package xvfb)"
    exit 0
fi
for tool in xdotool xprop import convert compare; do
    command -v "$tool" >/dev/null || { echo "window_test: $tool is missing" >&2; exit 1; }
done
command -v faketime >/dev/null || { echo "window_test: faketime is missing" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid= program_pid=
# Waits for each process it stops: an X server still shutting down removes the sockets and
# the lock of whichever server takes its display number next.
cleanup() {
    set +e
    [ -n "$program_pid" ] && { kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null; }
    [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it; it must not reset when the probe below,
# its first client, leaves, or the program may connect in the middle of that reset.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "window_test: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
ready=
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && ready=1 && break; sleep 0.1; done
[ -n "$ready" ] || { echo "window_test: Xvfb on $DISPLAY does not answer" >&2; exit 1; }

clock_setting="07-16-1994 15:00:00"
replay_at() {  # KEYS PNG: the headless picture after the keys
    "$replay" --clock "$clock_setting" --keys "$1" --dir "$source/data" --png "$work/$2" 2>/dev/null ||
        true  # the break key's report ends with status 1
}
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

# The same moment, frozen, for the window program; its frame timing keeps the real clock.
# The library is preloaded as the faketime command does it, but without its extra process.
preload='/usr/$LIB/faketime/libfaketime.so.1'
leak_options=
# A program built with AddressSanitizer needs its runtime first in the preload list. Its leak
# check runs after SDL has unloaded Mesa's software driver, whose globals still held blocks
# that are then reported as lost: the driver is preloaded so that it stays. libdbus keeps
# its own blocks until dbus_shutdown(), which SDL leaves to the application; only they are
# suppressed.
asan_runtime=$(ldd "$moonscope" | awk '$1 ~ /^libasan\./ { print $3 }')
if [ -n "$asan_runtime" ]; then
    preload="$asan_runtime /usr/\$LIB/dri/swrast_dri.so $preload"
    leak_options="suppressions=$source/tests/app/window_leaks.supp"
fi
start_program() {  # [ZONE [OPTIONS...]]: its local clock at 15:00 in the zone, UTC by default
    local zone=${1:-UTC}
    shift $(($# > 0))
    (cd "$source/data" &&
        TZ=$zone FAKETIME="1994-07-16 15:00:00" DONT_FAKE_MONOTONIC=1 \
            LSAN_OPTIONS="$leak_options" LD_PRELOAD="$preload" exec "$moonscope" "$@") \
        2>"$work/moonscope.log" &
    program_pid=$!
}

# The window shown; looked up afresh each time, as a window may be replaced while it opens.
find_window() {
    window=$(xdotool search --onlyvisible --name '^Moonscope Plotter$' 2>/dev/null | tail -n1 || true)
    [ -n "$window" ]
}
alive() {
    kill -0 "$program_pid" 2>/dev/null && return 0
    echo "window_test: moonscope ended early:" >&2
    cat "$work/moonscope.log" >&2
    exit 1
}
send_key() {  # KEY
    find_window && xdotool key --window "$window" "$1"
}

# Takes pictures of the window until it shows the expected one (in the part of the window
# given, by default all of it); the program may still be opening or drawing, so a few tries
# are allowed.
expect_screen() {  # WHEN EXPECTED_PNG [PART]
    local differing=none
    for _ in $(seq 60); do
        alive
        if find_window && import -window "$window" "$work/shot.png" 2>/dev/null; then
            convert "$work/shot.png" ${3:+-crop "$3" +repage} -sample '640x350!' "$work/shot_640.png"
            differing=$(compare -metric AE -fuzz 10% "$work/shot_640.png" "$work/$2" null: 2>&1 || true)
            [ "$differing" = 0 ] && return 0
        fi
        sleep 0.5
    done
    echo "window_test: $1, the window does not show $2 ($differing pixels differ)" >&2
    exit 1
}

# Sends the last key and waits for the end. The program may end on the key's press, and
# xdotool fail on the release; the key is then released for the whole display, or the X
# server would repeat it into the next window.
expect_end() {  # KEY STATUS
    send_key "$1" 2>/dev/null || true
    xdotool keyup "$1"
    for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$program_pid" 2>/dev/null; then
        echo "window_test: the program did not end after $1" >&2
        exit 1
    fi
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    if [ "$status" != "$2" ]; then
        echo "window_test: the program ended with status $status, not $2" >&2
        cat "$work/moonscope.log" >&2
        exit 1
    fi
}

start_program
expect_screen "at the start" title.png
# The desktop entry's StartupWMClass names this window, and the window carries its icon.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$source/packaging/moonscope.desktop")
find_window && xprop -id "$window" WM_CLASS | grep -qF "\"$wm_class\"" ||
    { echo "window_test: the window's class is not $wm_class" >&2; exit 1; }
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (96 x 96)' ||
    { echo "window_test: the window has not the program's icon" >&2; exit 1; }
send_key adiaeresis
expect_screen "after ä" typed.png
send_key BackSpace
expect_screen "after Backspace" erased.png
send_key Return
expect_screen "after Enter" main.png
# Made tall and narrow, the window keeps the picture's proportions: 640 x 480 between bands.
find_window && xdotool windowsize "$window" 640 960
expect_screen "made 640 x 960" main.png 640x480+0+240
send_key x
expect_screen "after X" exit.png 640x480+0+240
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
