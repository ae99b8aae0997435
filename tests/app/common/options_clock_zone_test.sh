#!/usr/bin/env bash
# What the programs take from the machine rather than the command line: the events' span
# started by the clock is held to 1600-2400 as one given by --from is, and a TZ the C library
# cannot use is named, with UT used instead, by the events' local times, the chart's days and
# the window's --ut-offset auto.
# Usage: options_clock_zone_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
programs=$(dirname "$(realpath "$2")")
events=$programs/moonscope-events
chart=$programs/moonscope-chart
command -v faketime >/dev/null || { echo "options_clock_zone_test: faketime is missing" >&2; exit 1; }
source "$(dirname "$0")/../../support/faketime_preload.sh"
at() { TZ=UTC FAKETIME="$1" LD_PRELOAD="$(faketime_preload "$2")" "${@:2}"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0
fail() { echo "options_clock_zone_test: $*" >&2; failed=1; }

# A clock outside the years served, or a span from it that runs past them: one line on
# standard error, nothing listed, status 2. Inside them the clock gives the span's start.
for clock in "1500-06-01 00:00:00" "1599-12-31 23:00:00" "2450-06-01 00:00:00" \
    "9999-06-01 00:00:00" "2400-12-30 00:00:00"; do
    status=0
    at "$clock" "$events" --days 7 >out.txt 2>err.txt || status=$?
    [ "$status" -eq 2 ] || fail "the clock at $clock gives status $status, not 2"
    [ ! -s out.txt ] || fail "the clock at $clock lists: $(head -1 out.txt)"
    [ "$(wc -l <err.txt)" -eq 1 ] && grep -q "1600 to 2400" err.txt ||
        fail "the clock at $clock says: $(cat err.txt)"
done
at "2027-01-05 00:00:00" "$events" --days 1 --format csv >out.txt ||
    fail "the clock at 2027-01-05 gives status $?"
[ "$(sed -n 2p out.txt | cut -c1-10)" = 2027-01-05 ] ||
    fail "the clock at 2027-01-05 lists from: $(sed -n 2p out.txt)"
at "9999-06-01 00:00:00" "$events" --from 2027-01-05 --days 1 >/dev/null ||
    fail "--from does not stand whatever the clock says"

# A TZ that names no zone and no rule: said once, and the listing's local times are UT's.
TZ=Europe/Nowhere "$events" --from 2016-01-02 --days 1 --local --format csv >zone.csv 2>err.txt ||
    fail "--local under a bad TZ gives status $?"
[ "$(cat err.txt)" = "moonscope-events: TZ 'Europe/Nowhere' not understood, local times in UT" ] ||
    fail "--local under a bad TZ says: $(cat err.txt)"
awk -F, 'NR > 1 { rows++; if ($2 != substr($1, 1, 19) "+00:00") bad = 1 } END { exit bad || !rows }' \
    zone.csv || fail "the local times under a bad TZ are not UT's: $(sed -n 2p zone.csv)"
TZ=Europe/Paris "$events" --from 2016-01-02 --days 1 --local >/dev/null 2>err.txt
[ ! -s err.txt ] || fail "a good TZ is said to be bad: $(cat err.txt)"

# The window's --ut-offset auto under such a TZ answers 0, and says why before it looks for a
# display (there is none here).
env -u DISPLAY -u WAYLAND_DISPLAY TZ=Europe/Nowhere "$1" --ut-offset auto 2>err.txt || true
[ "$(head -1 err.txt)" = "moonscope: TZ 'Europe/Nowhere' not understood, offset 0 (UT)" ] ||
    fail "--ut-offset auto under a bad TZ says: $(cat err.txt)"

# The chart's days under such a TZ, and its value cut to 60 characters in the warning.
long=$(printf 'x%.0s' $(seq 100))
TZ=$long "$chart" --local 2027-01 -o month.pdf 2>err.txt || fail "the chart under a bad TZ gives status $?"
[ "$(cat err.txt)" = "moonscope-chart: TZ '${long:0:60}...' not understood, days in UT" ] ||
    fail "the chart under a bad TZ says: $(cat err.txt)"
# Read whole, as grep -q would end the pipe early and pdftotext fail on it under pipefail.
pdftotext month.pdf - >month.txt
grep -q ', days in UT$' month.txt ||
    fail "the chart's subtitle under a bad TZ is: $(pdftotext month.pdf - | grep 'days in')"

exit $failed
