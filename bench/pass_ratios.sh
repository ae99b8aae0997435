#!/usr/bin/env bash
# The cost of a live pass as two ratios, each of medians measured in one run: the headless
# live pass (BM_LivePass) to the loop that does only what a live pass must
# (BM_LivePassFloor), and the live pass in the window to the same passes on the headless
# device (BM_LivePassInWindow, BM_LivePassHeadless, under a virtual display of its own).
# Given an older build folder with the same benchmarks, it is measured beside.
# Usage: bench/pass_ratios.sh [BUILD_DIR [OLDER_BUILD_DIR]]   (default build: ./test.sh's)
set -euo pipefail
cd "$(dirname "$0")/.."
builds=("$(realpath "${1:-build}")")
[ -n "${2:-}" ] && builds+=("$(realpath "$2")")
for build in "${builds[@]}"; do
    for needed in "$build/moonscope_bench" "$build/moonscope_window_bench" "$build/app/moonscope"; do
        [ -x "$needed" ] || { echo "no $needed: run ./test.sh (or tools/setup.sh test and a build) first" >&2; exit 1; }
    done
done
source=$PWD
moonscope=${builds[0]}/app/moonscope
repetitions=15
. tests/app/window/window_session.sh
start_display

# BENCHMARK FILTER: each median's name and real time in microseconds, from Google Benchmark's CSV.
medians() {
    "$@" --benchmark_repetitions=$repetitions --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null |
        awk -F, '$1 ~ /_median"$/ { name = $1; gsub(/"|_median/, "", name); print name, $3 }'
}
# A yardstick that costs as much as what it measures can no longer catch a regression: one
# not below is flagged.
ratio() {  # MEDIANS NAME OVER_NAME: "ratio (a us / b us)"
    awk -v a="$2" -v b="$3" '$1 == a { x = $2 } $1 == b { y = $2 } END {
        printf "%.2f (%.2f / %.2f us)%s", x / y, x, y, y < x ? "" : " NOT BELOW" }' <<<"$1"
}
printf '%-36s %-44s %s\n' build "live pass / floor (goal <= 1.6)" "window / headless (goal <= 1.3)"
for build in "${builds[@]}"; do
    headless=$(medians "$build/moonscope_bench" --benchmark_filter='^BM_LivePass(Floor)?$')
    window=$(cd "$source/data" && TZ=UTC FAKETIME="1994-07-16 15:00:00" DONT_FAKE_MONOTONIC=1 \
        LD_PRELOAD="$preload" medians "$build/moonscope_window_bench")
    printf '%-36s %-44s %s\n' "$build" \
        "$(ratio "$headless" BM_LivePass BM_LivePassFloor)" \
        "$(ratio "$window" BM_LivePassInWindow BM_LivePassHeadless)"
done
