#!/usr/bin/env bash
# Compares moonscope-events with the reference search over astronomy-engine's positions,
# edge by edge over FROM to TO (by default 2020 to 2030, which takes about a minute), and
# prints the differences; status 1 if any edge but a grazing event's is off by more than
# 30 s, missing or extra.
# Usage: tools/events_reference/compare.sh [PROGRAM [FROM TO]]   (dates YYYY-MM-DD, UT)
set -euo pipefail
here=$(dirname "$0")
program=${1:-build/app/moonscope-events}
from=${2:-2020-01-01}
to=${3:-2031-01-01}
npm_folder=$here/../../tests/ephemeris/reference  # the one npm folder of astronomy-engine
if [ ! "$npm_folder/node_modules" -nt "$npm_folder/package-lock.json" ]; then
    (cd "$npm_folder" && npm ci --no-audit --no-fund --loglevel=error)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
days=$((($(date -ud "$to" +%s) - $(date -ud "$from" +%s)) / 86400))
"$program" --from "$from" --days "$days" --all --format csv >"$work/ours.csv"
node "$here/reference_events.mjs" "$from" "$to" >"$work/reference.csv"
node "$here/compare_events.mjs" "$work/reference.csv" "$work/ours.csv"
