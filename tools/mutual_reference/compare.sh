#!/usr/bin/env bash
# Compares moonscope-events --mutual with the reference search over FROM to TO, fed the
# ephemeris' own positions and TT - UT (mutual_positions), or with THEORY astronomy-engine
# that package's positions instead, whose differences it reports without failing.
# Usage: tools/mutual_reference/compare.sh PROGRAM POSITIONS_TOOL FROM TO [astronomy-engine]
#   (dates YYYY-MM-DD, UT; a season of 500 days takes a few minutes)
set -euo pipefail
here=$(dirname "$0")
program=$1 positions=$2 from=$3 to=$4 theory=${5:-}
. "$here/../events_reference/span_positions.sh"
node "$here/reference_mutual.mjs" "$work/positions.csv" "$from" "$to" $theory >"$work/reference.csv"
"$program" --mutual --from "$from" --days "$days" --all --format csv >"$work/ours.csv"
node "$here/compare_mutual.mjs" "$work/reference.csv" "$work/ours.csv" ${theory:+report}
