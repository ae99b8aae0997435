#!/usr/bin/env bash
# Compares moonscope-events with the reference search edge by edge over FROM to TO, fed the
# ephemeris' own positions and TT - UT (mutual_positions); status 1 if any edge but a
# grazing event's is off by more than the bound, missing or extra. With THEORY
# astronomy-engine, the search runs on that package's positions instead and the differences
# are reported, with and without its own TT - UT, without failing.
# Usage: tools/events_reference/compare.sh PROGRAM POSITIONS_TOOL FROM TO [astronomy-engine]
#   (dates YYYY-MM-DD, UT; 2020 to 2031 takes a few minutes)
set -euo pipefail
here=$(dirname "$0")
program=$1 positions=$2 from=$3 to=$4 theory=${5:-}
npm_folder=$here/../../tests/ephemeris/reference  # the one npm folder of astronomy-engine
if [ -n "$theory" ] && [ ! "$npm_folder/node_modules" -nt "$npm_folder/package-lock.json" ]; then
    (cd "$npm_folder" && npm ci --no-audit --no-fund --loglevel=error)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jd() { awk -v s="$(date -ud "$1" +%s)" -v d="$2" 'BEGIN { printf "%.6f", s / 86400 + 2440587.5 + d }'; }
days=$((($(date -ud "$to" +%s) - $(date -ud "$from" +%s)) / 86400))
# Two days more each side than the span, on a half-hour grid of TT.
"$positions" "$(jd "$from" -2)" "$(jd "$to" 2)" 0.0208333333333333 >"$work/positions.csv"
"$program" --from "$from" --days "$days" --all --format csv >"$work/ours.csv"
node "$here/reference_events.mjs" "$work/positions.csv" "$from" "$to" 60 $theory >"$work/reference.csv"
node "$here/compare_events.mjs" "$work/reference.csv" "$work/ours.csv" ${theory:+report}
