#!/usr/bin/env bash
# Prints the speed goals as a table: for each, the goal, the figure the code had before the
# drawing was made fast (commit 0f6e0b5, measured the same way on this kind of machine; none
# for a goal that came later), and the figure now, each a median of repetitions in this one run.
# Usage: bench/goals.sh [build folder]   (default build: a Release build with the benchmarks,
# as ./test.sh makes it)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bench=$build/moonscope_bench
replay=$(find "$build" -name moonscope-replay -type f -perm -u+x | head -n 1)
if [ ! -x "$bench" ] || [ -z "$replay" ]; then
    echo "no benchmarks in $build: run ./test.sh (or tools/setup.sh test and a build) first" >&2
    exit 1
fi
repetitions=9

# The median's time and unit of each benchmark named, from Google Benchmark's CSV.
run_benchmarks() {
    "$bench" --benchmark_filter="$1" --benchmark_repetitions="$2" \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, '$1 ~ /_median"$/ { name = $1; gsub(/"|_median/, "", name); print name, $3, $5, $(NF - 1) }'
}
timed=$(run_benchmarks '^BM_(ForecastPass|LivePass|ForecastSweep|DateStep|HelpViewAndReturn|PngOfMainDisplay|JupiterSkyAt|JupiterSkyAtBy75Terms|LibmCallsOfJupiterSkyAt)$' $repetitions)
chart=$(run_benchmarks '^BM_(MonthPdf|MonthSvg|YearOfPdfs)$' $repetitions)
# Each month's file over its floor, the two written in turn in processor time: the median of
# the benchmark's own ratio.
floors=$("$bench" --benchmark_filter='^BM_Month(Pdf|Svg)AgainstFloor$' \
    --benchmark_repetitions=$repetitions --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"$/ { name = $1; gsub(/"|_median/, "", name); printf "%s %.3g\n", name, $NF }')
events=$(run_benchmarks '^BM_(EventsOfAYear|EventsOfACentury/iterations:1|MutualEventsOfASeason)$' $repetitions)
flat=$(run_benchmarks '^BM_(DateStepsAndHelpViews/(10|1000)|LivePasses/(1000|1000000))/' 3)
figure() { awk -v name="$1" '$1 == name { printf "%.3g %s", $2, $3 }' <<<"$2"; }
# The first benchmark's time over the second's, each in its own unit; a loaded machine
# leaves it much as it is.
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { us["ns"] = 1e-3; us["us"] = 1; us["ms"] = 1e3; us["s"] = 1e6 }
        $1 == a { x = $2 * us[$3] } $1 == b { y = $2 * us[$3] } END { printf "%.3g", x / y }' <<<"$3"
}
# Of the flat rows: the time of one round or pass (the run's time divided by their number,
# in the unit given) and how far the peak resident size rose past the first ones.
each() {
    awk -v name="$1" -v items="$2" -v unit="$3" '$1 == name {
        scale = ($3 == "ms" ? 1e3 : $3 == "s" ? 1e6 : 1) / (unit == "ms" ? 1e3 : 1)
        printf "%.3g %s", $2 * scale / items, unit }' <<<"$flat"
}
growth() { awk -v name="$1" '$1 == name { printf "%d KiB", $4 / 1024 }' <<<"$flat"; }

# The whole replay process: task-clock from perf stat where the machine supports it, else
# the user and system time that bash reports (to the millisecond).
process=(--clock "07-16-1994 15:00:00" --keys '\r' --idle-polls 168 --dir data)
if perf stat -x, -e task-clock true >/dev/null 2>&1; then
    how="perf stat task-clock"
    one_run() { perf stat -x, -e task-clock "$replay" "${process[@]}" 2>&1 >/dev/null | awk -F, '/task-clock/ { print $1 }'; }
else
    how="user + system time"
    one_run() {
        local TIMEFORMAT='%3U %3S'
        { time "$replay" "${process[@]}" >/dev/null 2>&1; } 2>&1 | awk '{ print ($1 + $2) * 1000 }'
    }
fi
# The sizes of the chart program's own files for January 2027 on A4, in kB of 1000 bytes.
chart_files=$(mktemp -d)
"$build/app/moonscope-chart" 2027-01 --paper a4 -o "$chart_files/month.pdf"
"$build/app/moonscope-chart" 2027-01 --paper a4 -o "$chart_files/month.svg"
pdf_size="$(($(stat -c %s "$chart_files/month.pdf") / 1000)) kB"
svg_size="$(($(stat -c %s "$chart_files/month.svg") / 1000)) kB"
rm -rf "$chart_files"
task_clock=$(for _ in $(seq 21); do one_run; done | sort -g | awk '{ v[NR] = $1 } END { printf "%.3g ms", v[int((NR + 1) / 2)] }')

printf '| %-62s | %-10s | %-10s | %-10s |\n' "goal (medians: $repetitions repetitions, 3 for the flat rows)" "target" "before" "now"
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..64})" "------------" "------------" "------------"
row() { printf '| %-62s | %-10s | %-10s | %-10s |\n' "$1" "$2" "$3" "$4"; }
row "a forecast pass (BM_ForecastPass)" "< 3.5 us" "12.2 us" "$(figure BM_ForecastPass "$timed")"
row "a live pass (BM_LivePass)" "< 4 us" "14.4 us" "$(figure BM_LivePass "$timed")"
row "the sweep: screen build and 169 passes (BM_ForecastSweep)" "< 0.6 ms" "2.12 ms" "$(figure BM_ForecastSweep "$timed")"
row "the replay process, 21 runs ($how)" "< 2 ms" "3.71 ms" "$task_clock"
row "a date step (BM_DateStep)" "< 20 us" "36.6 us" "$(figure BM_DateStep "$timed")"
row "a help view and return (BM_HelpViewAndReturn)" "< 70 us" "151 us" "$(figure BM_HelpViewAndReturn "$timed")"
row "--png: the main display to a synced file (BM_PngOfMainDisplay)" "< 1.5 ms" "6.26 ms" "$(figure BM_PngOfMainDisplay "$timed")"
row "a precise moment: four moons, light time (BM_JupiterSkyAt)" "< 3 us" "-" "$(figure BM_JupiterSkyAt "$timed")"
row "  against its libm calls (BM_LibmCallsOfJupiterSkyAt)" "< 4" "-" "$(ratio BM_JupiterSkyAt BM_LibmCallsOfJupiterSkyAt "$timed")"
row "  against the sum of 75 terms (BM_JupiterSkyAtBy75Terms)" "< 1" "-" "$(ratio BM_JupiterSkyAt BM_JupiterSkyAtBy75Terms "$timed")"
row "a month's chart as a PDF, written and synced (BM_MonthPdf)" "< 150 ms" "-" "$(figure BM_MonthPdf "$chart")"
row "  against its floor, its drawing replayed (BM_MonthPdfAgainstFloor)" "< 1.3" "-" "$(awk '$1 == "BM_MonthPdfAgainstFloor" { print $2 }' <<<"$floors")"
row "  as an SVG (BM_MonthSvg)" "-" "-" "$(figure BM_MonthSvg "$chart")"
row "  against its floor (BM_MonthSvgAgainstFloor)" "< 1.3" "-" "$(awk '$1 == "BM_MonthSvgAgainstFloor" { print $2 }' <<<"$floors")"
row "  the PDF's size (moonscope-chart 2027-01 -o month.pdf)" "< 400 kB" "-" "$pdf_size"
row "  the SVG's size (moonscope-chart 2027-01 -o month.svg)" "< 1000 kB" "-" "$svg_size"
row "a year of charts, 12 PDFs (BM_YearOfPdfs)" "< 2 s" "-" "$(figure BM_YearOfPdfs "$chart")"
row "a year of the four moons' events (BM_EventsOfAYear)" "< 20 ms" "-" "$(figure BM_EventsOfAYear "$events")"
row "  a century of them (BM_EventsOfACentury)" "< 2 s" "-" "$(figure BM_EventsOfACentury/iterations:1 "$events")"
# The events' goals in the libm calls of a precise moment (0.7 us on this kind of machine).
row "  a year against a moment's libm calls" "< 2.8e+04" "-" "$(ratio BM_EventsOfAYear BM_LibmCallsOfJupiterSkyAt "$events"$'\n'"$timed")"
row "  a century against them" "< 2.8e+06" "-" "$(ratio BM_EventsOfACentury/iterations:1 BM_LibmCallsOfJupiterSkyAt "$events"$'\n'"$timed")"
row "a season of mutual events (BM_MutualEventsOfASeason)" "< 200 ms" "-" "$(figure BM_MutualEventsOfASeason "$events")"
row "  against a year of the moons' events" "< 10" "-" "$(ratio BM_MutualEventsOfASeason BM_EventsOfAYear "$events")"
row "a round of 40 date steps and a help view, 10 rounds" "flat" "2.1 ms" "$(each BM_DateStepsAndHelpViews/10/iterations:1 10 ms)"
row "  the same, 1000 rounds" "flat" "2.1 ms" "$(each BM_DateStepsAndHelpViews/1000/iterations:1 1000 ms)"
row "  peak resident growth after the first round, 1000 rounds" "flat" "0 KiB" "$(growth BM_DateStepsAndHelpViews/1000/iterations:1)"
row "a live pass, 1000 of them (BM_LivePasses)" "flat" "14.2 us" "$(each BM_LivePasses/1000/iterations:1 1000 us)"
row "  the same, a million" "flat" "14.5 us" "$(each BM_LivePasses/1000000/iterations:1 1000000 us)"
row "  peak resident growth after the first thousand, a million" "flat" "0 KiB" "$(growth BM_LivePasses/1000000/iterations:1)"
