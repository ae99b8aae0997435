#!/usr/bin/env bash
# moonscope-events against the reference search fed the ephemeris' own positions, over 2028
# (Callisto's transits season, with the graze of 2028-09-24 that the 75-term theory has):
# every edge within a second, none missing, none extra.
# Usage: events_reference_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
build=$(realpath "$(dirname "$1")/..")
"$3/tools/events_reference/compare.sh" "$build/app/moonscope-events" \
    "$build/tools/mutual_positions" 2028-01-01 2029-01-01
