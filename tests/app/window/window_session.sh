# Sourced by the window tests and bench/window.sh: a virtual display of its own, the window
# program started on a set clock, and its window found, pictured and sent keys.
# Before sourcing: moonscope and source set; work is made here and removed at the end.

if ! command -v Xvfb >/dev/null; then
    echo "$(basename "$0"): skipped, Xvfb is not installed (Debian package xvfb)"
    exit 0
fi
for tool in xdotool xprop import convert compare faketime; do
    command -v "$tool" >/dev/null || { echo "$(basename "$0"): $tool is missing" >&2; exit 1; }
done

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
# its first client, leaves, or the program may connect in the middle of that reset. Its
# keys repeat only after a minute: on a loaded machine xdotool's release can come later
# than the usual 660 ms, and the key would be typed twice.
start_display() {  # [SCREEN_SIZE]
    Xvfb -displayfd 3 -screen 0 "${1:-1600x1200}x24" -nolisten tcp -noreset -ardelay 60000 \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_until 30 test -s "$work/display" ||
        { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    export DISPLAY=:$(head -n1 "$work/display")
    wait_until 30 xdotool getdisplaygeometry >/dev/null 2>&1 ||
        { echo "Xvfb on $DISPLAY does not answer" >&2; exit 1; }
}

clock_setting="07-16-1994 15:00:00"
replay_at() {  # KEYS PNG [OPTION...]: the headless picture after the keys
    local keys=$1 png=$2
    shift 2
    "$replay" --clock "$clock_setting" --keys "$keys" --dir "$source/data" --png "$work/$png" "$@" \
        2>/dev/null || true  # the break key's report ends with status 1
}

# The same moment for the window program, frozen ("@..." runs on from it); its frame timing
# keeps the real clock. The library is preloaded as the faketime command does it, but
# without its extra process.
preload='/usr/$LIB/faketime/libfaketime.so.1'
leak_options=
# A program built with AddressSanitizer needs its runtime first in the preload list. Its leak
# check runs after SDL has unloaded Mesa's software driver, whose globals still held blocks
# that are then reported as lost: the driver is preloaded so that it stays. libdbus keeps
# its own blocks until dbus_shutdown(), which SDL leaves to the application; only they are
# suppressed. In a zone with daylight-saving rules the allocator, releasing memory on a timer,
# reads the clock; libfaketime's clock then reads the zone, which allocates, and the start
# deadlocks: the allocator is told never to release.
asan_runtime=$(ldd "$moonscope" | awk '$1 ~ /^libasan\./ { print $3 }')
asan_options=
if [ -n "$asan_runtime" ]; then
    preload="$asan_runtime /usr/\$LIB/dri/swrast_dri.so $preload"
    leak_options="suppressions=$source/tests/app/window/window_leaks.supp"
    asan_options="allocator_release_to_os_interval_ms=-1"
fi
# Its local clock at 15:00 in the zone, UTC by default; FAKETIME_AT may set another.
start_program() {  # [ZONE [OPTION...]]
    local zone=${1:-UTC}
    shift $(($# > 0))
    (cd "$source/data" &&
        TZ=$zone FAKETIME="${FAKETIME_AT:-1994-07-16 15:00:00}" DONT_FAKE_MONOTONIC=1 \
            ASAN_OPTIONS="$asan_options" LSAN_OPTIONS="$leak_options" LD_PRELOAD="$preload" \
            exec "$moonscope" "$@") \
        2>"$work/moonscope.log" &
    program_pid=$!
}

# Runs the command until it succeeds, for at most the seconds given: what the program, the X
# server or a window manager does comes in its own time, later on a busy machine, so nothing
# is read only once.
wait_until() {  # SECONDS COMMAND...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# The window shown, by its whole title; looked up afresh each time, as a window may be
# replaced while it opens.
window_title='Moonscope Plotter'
find_window() {
    window=$(xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null | tail -n1 || true)
    [ -n "$window" ]
}
shown_or_ended() { alive && find_window; }
wait_for_window() {
    wait_until 30 shown_or_ended && return 0
    echo "$(basename "$0"): no window appeared" >&2
    exit 1
}
alive() {
    kill -0 "$program_pid" 2>/dev/null && return 0
    echo "$(basename "$0"): moonscope ended early:" >&2
    cat "$work/moonscope.log" >&2
    exit 1
}
send_key() {  # KEY
    find_window && xdotool key --window "$window" "$1"
}
shoot() {  # PNG: the window's picture now
    find_window && import -window "$window" "$work/$1" 2>/dev/null
}
# The number of pixels of the picture (in the part given, sampled at the centre of each
# screen pixel's band) that differ from the expected one by more than the fuzz.
differing_pixels() {  # SHOT_PNG EXPECTED_PNG [PART [FUZZ]]
    convert "$work/$1" ${3:+-crop "$3" +repage} -sample '640x350!' "$work/sampled.png"
    compare -metric AE -fuzz "${4:-10%}" "$work/sampled.png" "$work/$2" null: 2>&1 || true
}

# Takes pictures of the window until it shows the expected one (in the part of the window
# given, by default all of it); the program may still be opening or drawing, so a few tries
# are allowed.
expect_screen() {  # WHEN EXPECTED_PNG [PART [FUZZ]]
    local differing=none deadline=$((SECONDS + 60))
    while [ "$SECONDS" -lt "$deadline" ]; do
        alive
        if shoot shot.png; then
            differing=$(differing_pixels shot.png "$2" "${3:-}" "${4:-10%}")
            [ "$differing" = 0 ] && return 0
        fi
        sleep 0.2
    done
    echo "$(basename "$0"): $1, the window does not show $2 ($differing pixels differ)" >&2
    exit 1
}

# Waits for the program's end and checks its status.
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
expect_status() {  # WHEN STATUS
    if ! wait_until 30 ended; then
        echo "$(basename "$0"): the program did not end $1" >&2
        exit 1
    fi
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    if [ "$status" != "$2" ]; then
        echo "$(basename "$0"): $1, the program ended with status $status, not $2" >&2
        cat "$work/moonscope.log" >&2
        exit 1
    fi
}

# Sends the last key and waits for the end. The program may end on the key's press, and
# xdotool fail on the release; the key is then released for the whole display, or the X
# server would repeat it into the next window.
expect_end() {  # KEY STATUS
    send_key "$1" 2>/dev/null || true
    xdotool keyup "$1"
    expect_status "after $1" "$2"
}
