#!/usr/bin/env bash
# The window program takes only what is there around it. With no display at all it says so
# in its own one line, no video driver's complaint before it. It starts no helper program:
# with no session bus, the dbus-launch found first on PATH is not run; a session bus that is
# there, named by its address or at $XDG_RUNTIME_DIR/bus, is still used.
# Usage: window_environment_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
moonscope=$(realpath "$1") replay=$(realpath "$2") source=$(realpath "$3")

status=0
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR "$moonscope" \
    2>&1 >/dev/null) || status=$?
want="moonscope: cannot open a window: no display found; start it from a desktop, or set DISPLAY to a running X server"
if [ "$status" != 1 ] || [ "$said" != "$want" ]; then
    echo "window_environment_test: with no display, status $status and:" >&2
    echo "$said" >&2
    exit 1
fi

. "$source/tests/app/window/window_session.sh"
start_display
replay_at '' title.png
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR

# A dbus-launch of someone else's, first on PATH, leaves a mark if it is run.
mkdir "$work/path"
printf '#!/bin/sh\ntouch "%s"\nexit 1\n' "$work/dbus-launch-ran" >"$work/path/dbus-launch"
chmod +x "$work/path/dbus-launch"
path=$PATH
PATH="$work/path:$PATH"
start_program
PATH=$path
expect_screen "with no session bus" title.png
kill "$program_pid"
expect_status "after SIGTERM" 143
[ ! -e "$work/dbus-launch-ran" ] ||
    { echo "window_environment_test: dbus-launch was started from PATH" >&2; exit 1; }

# A session bus that is there is used: the program is one of its clients while it runs.
if ! command -v dbus-daemon >/dev/null || ! command -v dbus-send >/dev/null; then
    echo "window_environment_test: the session bus part skipped, dbus-daemon is not installed"
    exit 0
fi
clients() {  # ADDRESS: the bus's clients, one of them the dbus-send that asks
    DBUS_SESSION_BUS_ADDRESS=$1 dbus-send --session --print-reply \
        --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.ListNames |
        grep -c 'string ":'
}
bus_used() { [ "$(clients "$1")" = 2 ]; }  # ADDRESS
mkdir -m 700 "$work/run"
daemon=
trap '[ -n "$daemon" ] && kill "$daemon" 2>/dev/null; cleanup' EXIT
for way in address runtime; do
    dbus-daemon --session --address="unix:path=$work/run/bus" --nofork --print-address \
        >"$work/address" 2>"$work/dbus.log" &
    daemon=$!
    wait_until 30 test -s "$work/address" ||
        { echo "window_environment_test: the session bus did not start" >&2; exit 1; }
    address=$(head -n1 "$work/address")
    if [ $way = address ]; then
        DBUS_SESSION_BUS_ADDRESS=$address start_program
    else
        XDG_RUNTIME_DIR=$work/run start_program
    fi
    expect_screen "with a session bus ($way)" title.png
    used=yes
    wait_until 30 bus_used "$address" || used=no
    kill "$program_pid"
    expect_status "after SIGTERM" 143
    kill "$daemon"
    wait "$daemon" || true
    daemon=
    [ $used = yes ] ||
        { echo "window_environment_test: the program did not use the session bus ($way)" >&2; exit 1; }
    rm -f "$work/address" "$work/run/bus"
done
echo "window_environment_test: passed"
