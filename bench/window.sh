#!/usr/bin/env bash
# The window program under a virtual display of 1600 x 1200 (its window 1280 x 960): for
# each waiting state and the live display, the main thread's wake-ups a second (voluntary
# context switches, /proc/PID/task/PID/status) and the processor use of the whole process
# (/proc/PID/task/*/schedstat, to the nanosecond) over 10 s; the time from a key sent through
# XTest to the window's first changed frame (Damage events), median and worst of 20 presses,
# for H, a date-mode step and a typed digit; the sweep as it reaches the window, paced and
# with --fast (frames, and the time of the last one after the key, median of 5); and a live
# pass in the window with the device's work, a Google Benchmark median of 9; and the start,
# from the program's launch to its title screen complete in the window (median of 9), with its
# resident size and threads then, beside the same program told to use SDL's own renderer from
# the start. Given an older build's moonscope, it is measured beside, the same way.
# Usage: bench/window.sh [BUILD_DIR [BASELINE_MOONSCOPE]]   (default build: ./test.sh's)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
baseline=${2:+$(realpath "$2")}
source=$PWD
key_latency=$build/tools/key_latency
window_start=$build/tools/window_start
window_bench=$build/moonscope_window_bench
moonscope=$build/app/moonscope
for needed in "$moonscope" "$key_latency" "$window_start" "$window_bench"; do
    [ -x "$needed" ] || { echo "no $needed: run ./test.sh (or tools/setup.sh test and a build) first" >&2; exit 1; }
done
seconds=10 presses=20 sweeps=5 starts=9
. tests/app/window/window_session.sh
start_display

# PROGRAM FAKETIME OPTION...: started, and its window found.
start() {
    local program=$1
    FAKETIME_AT=$2
    shift 2
    moonscope=$program start_program UTC "$@"
    wait_for_window
}
stop() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}
# The main thread's voluntary context switches and the process's processor time in ns.
sample() {
    local switches ns=0 task
    switches=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$program_pid/task/$program_pid/status")
    for task in /proc/"$program_pid"/task/*/schedstat; do ns=$((ns + $(cut -d' ' -f1 "$task"))); done
    echo "$switches $ns"
}
# PROGRAM KEYS...: wake-ups a second and per cent of a core once the keys are typed, on a
# clock that runs.
waiting() {
    local program=$1 before after
    shift
    start "$program" "@1994-07-16 15:00:00"
    "$key_latency" "$window" "$@" >/dev/null
    before=$(sample)
    sleep "$seconds"
    after=$(sample)
    stop
    awk -v b="$before" -v a="$after" -v s="$seconds" 'BEGIN {
        split(b, x, " "); split(a, y, " ")
        printf "%.1f/s %.3f%%", (y[1] - x[1]) / s, (y[2] - x[2]) / (s * 1e7) }'
}
median_and_worst() {  # COLUMN UNIT: of the numbers in that column of the input
    sort -g -k"$1" | awk -v c="$1" -v u="$2" '{ v[NR] = $c } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f / %.1f %s", m, v[NR], u }'
}
# PROGRAM STEPS...: median and worst of the first-change times of the marked keys, on a
# clock that stands still.
latency() {
    local program=$1
    shift
    start "$program" "1994-07-16 15:00:00"
    "$key_latency" "$window" "$@" >"$work/latency"
    stop
    median_and_worst 2 ms <"$work/latency"
}
# PROGRAM OPTION...: the sweeps after Enter at the title screen and after each help view:
# frames, and the median of the last one's time after the key.
sweep() {
    local program=$1 steps=(+Return) i
    shift
    for ((i = 1; i < sweeps; ++i)); do steps+=(h Return +Return); done
    start "$program" "1994-07-16 15:00:00" "$@"
    "$key_latency" "$window" "${steps[@]}" >"$work/sweeps"
    stop
    echo "$(median_and_worst 2 frames <"$work/sweeps" | cut -d/ -f1)frames," \
        "last $(median_and_worst 3 ms <"$work/sweeps" | cut -d/ -f1)ms"
}
# PROGRAM: the median time to the title screen, and the resident size and threads of the
# last start.
start_up() {
    local i
    for ((i = 0; i < starts; ++i)); do (cd "$source/data" && "$window_start" "$1"); done >"$work/starts"
    echo "$(median_and_worst 1 ms <"$work/starts" | cut -d/ -f1)ms," \
        "$(tail -n1 "$work/starts" | cut -d' ' -f3-6)"
}
# The same, SDL told to draw with its own renderer from the start.
start_up_software() {
    SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 start_up "$@"
}
repeat() {  # N STEPS...: the steps N times
    local n=$1 i
    shift
    for ((i = 0; i < n; ++i)); do echo "$@"; done
}
row() {  # LABEL MEASURE ARGS...: for this build, and beside it for the baseline
    local label=$1 measure=$2
    shift 2
    local now then=
    now=$("$measure" "$build/app/moonscope" "$@")
    [ -n "$baseline" ] && then=$("$measure" "$baseline" "$@")
    printf '%-32s %-26s %s\n' "$label" "$now" "$then"
}

date_entry=(d 7 Return 1 6 Return 1 9 9 4 Return 2 0 Return 0 Return)
printf '%-32s %-26s %s\n' "wake-ups, processor (${seconds} s)" "now" "${baseline:+before}"
row "title prompt" waiting
row "help page" waiting Return h
row "date entry" waiting Return d
row "date-mode menu" waiting Return "${date_entry[@]}"
row "fragment table" waiting Return i
row "exit screen" waiting Return x
row "live display" waiting Return
echo "key to first changed frame (median / worst of $presses)"
row "H" latency Return $(repeat "$presses" =h Return Return)
row "date-mode step f" latency Return "${date_entry[@]}" $(repeat "$presses" =f)
row "typed digit" latency Return d $(repeat "$presses" =5 BackSpace)
echo "sweep reaching the window (median of $sweeps)"
row "paced" sweep
row "--fast" sweep --fast
echo "start to title screen (median of $starts), resident, threads"
row "as it starts" start_up
row "SDL's renderer from the start" start_up_software
# Google Benchmark's CSV: the median's real time.
pass=$(cd "$source/data" && TZ=UTC FAKETIME="1994-07-16 15:00:00" DONT_FAKE_MONOTONIC=1 \
    LD_PRELOAD="$preload" "$window_bench" --benchmark_filter=BM_LivePassInWindow --benchmark_repetitions=9 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"$/ { printf "%.2f %s", $3, $5 }')
printf '%-32s %s\n' "live pass in the window" "$pass"
