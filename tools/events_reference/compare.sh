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
. "$here/span_positions.sh"
"$program" --from "$from" --days "$days" --all --format csv >"$work/ours.csv"
node "$here/reference_events.mjs" "$work/positions.csv" "$from" "$to" 60 $theory >"$work/reference.csv"
node "$here/compare_events.mjs" "$work/reference.csv" "$work/ours.csv" ${theory:+report}
