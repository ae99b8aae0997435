#!/usr/bin/env bash
# The events of a build against the published predictions we have: the Paris Observatory's
# of 1-4 January 2016 (the events search's test, which prints ours minus the printed minute)
# and the mutual events of autumn 2014 (tests/events/reference). A build whose
# moonscope-events has no --mutual (one from before the mutual events) is measured by the
# mutual events' reference search over its own ephemeris' positions instead.
# Usage: tools/events_reference/published.sh SOURCE_DIR BUILD_DIR   (BUILD_DIR with the tests)
set -euo pipefail
here=$(realpath "$(dirname "$0")")
source=$(realpath "$1") build=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "January 2016, ours minus the printed minute (26 lines):"
"$build/moonscope_tests" --gtest_filter='FindEvents.MatchesThePublished*' | grep '  Jan ' >"$work/january.txt"
node -e '
const rows = require("fs").readFileSync(process.argv[1], "utf8").trim().split("\n").map(l => l.trim().split(/\s+/));
const summary = (name, d) => {
    const a = d.map(Math.abs).sort((x, y) => x - y), mean = d.reduce((s, x) => s + x, 0) / d.length;
    const median = (a[(a.length - 1) >> 1] + a[a.length >> 1]) / 2;
    console.log(`  ${name}: ${d.length} lines, median ${median.toFixed(0)} s, worst ${a[a.length - 1].toFixed(0)} s, mean ${mean >= 0 ? "+" : ""}${mean.toFixed(0)} s`);
};
summary("all", rows.map(r => Number(r[r.length - 2])));
for (const moon of ["I", "II", "III", "IV"])
    summary(moon, rows.filter(r => r[3].split(".")[0] === moon).map(r => Number(r[r.length - 2])));
' "$work/january.txt"

echo "Mutual events of September-October 2014, listed minus published, first and last contact:"
if "$build/app/moonscope-events" --mutual --from 2014-09-01 --days 61 --all --format csv \
    >"$work/mutual.csv" 2>/dev/null; then
    echo "  (moonscope-events --mutual)"
else
    echo "  (the reference search over the build's own positions)"
    # Today's positions writer, over the build's ephemeris and its headers.
    g++ -std=c++20 -O2 -I"$source" "$here/../mutual_reference/dump_positions.cpp" \
        "$build/ephemeris/libmoonscope_ephemeris.a" -o "$work/positions"
    # 2014-08-30 to 2014-11-03, on a half-hour grid of TT.
    "$work/positions" 2456899.5 2456964.5 0.0208333333333333 >"$work/positions.csv"
    node "$here/../mutual_reference/reference_mutual.mjs" "$work/positions.csv" 2014-09-01 2014-11-01 \
        >"$work/mutual.csv"
fi
node "$here/published_mutual.mjs" "$here/../../tests/events/reference/mutual-events-2014-10.txt" \
    "$work/mutual.csv" | sed 's/^/  /'
