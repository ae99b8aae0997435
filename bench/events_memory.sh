#!/usr/bin/env bash
# Prints the peak resident size of moonscope-events writing a year and a century of every
# edge (--all) in each format, as /usr/bin/time -v reports it, beside the output's size. The
# listing writes each line out as the search finds it, so a century holds no more than a year.
# Usage: bench/events_memory.sh [build folder]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-build}/app/moonscope-events
report=$(mktemp)
trap 'rm -f "$report"' EXIT
printf '%-7s %-7s %12s %14s\n' format days "peak (KiB)" "output (B)"
for format in text csv ics; do
    for days in 365 36525; do
        bytes=$(/usr/bin/time -v -o "$report" "$events" --all --from 2000-01-01 --days $days \
            --format $format | wc -c)
        peak=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$report")
        printf '%-7s %-7s %12s %14s\n' $format $days "$peak" "$bytes"
    done
done
