#!/usr/bin/env bash
# The window program ends on SIGTERM, SIGINT and SIGHUP with the shell's status even while
# SDL waits for its window to be mapped, under a window manager that never maps it (one
# stopped with SIGSTOP): the signal ends it itself once the event loop has not.
# Usage: window_unmapped_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
moonscope=$(realpath "$1") replay=$(realpath "$2") source=$(realpath "$3")
. "$source/tests/app/window/window_session.sh"
start_display

command -v openbox >/dev/null || { echo "window_unmapped_test: openbox is missing" >&2; exit 1; }
# Job control on: each background job in a process group of its own, SIGINT not ignored. A
# stopped window manager must be alone in its group: where a group holding a stopped process
# has no parent outside it, as under ctest, the kernel sends the whole group SIGHUP.
set -m
# Stopped only once it manages windows (see window_fullscreen_test.sh): a window's map
# request then goes to it, and is never answered.
openbox --sm-disable --startup "touch $work/openbox-ready" >/dev/null 2>&1 &
window_manager=$!
wait_until 30 test -e "$work/openbox-ready" ||
    { echo "window_unmapped_test: openbox did not start" >&2; exit 1; }
kill -STOP "$window_manager"
stop_window_manager() {
    set +e
    kill -CONT "$window_manager"
    kill "$window_manager"
    # The first wait may give the stop it was in, the second its end.
    wait "$window_manager" 2>/dev/null
    wait "$window_manager" 2>/dev/null
    cleanup
}
trap stop_window_manager EXIT

# The window exists, titled, but no one shows it.
created_unmapped() {
    alive
    local id
    id=$(xdotool search --name "^$window_title\$" 2>/dev/null | tail -n1) || return 1
    [ -n "$id" ] && xwininfo -id "$id" | grep -q 'Map State: IsUnMapped'
}

for signal in TERM:143 INT:130 HUP:129; do
    start_program
    wait_until 30 created_unmapped ||
        { echo "window_unmapped_test: no unmapped window appeared" >&2; exit 1; }
    kill -s "${signal%:*}" "$program_pid"
    expect_status "after SIG${signal%:*} while its window waited to be mapped" "${signal#*:}"
done
echo "window_unmapped_test: passed"
