#!/usr/bin/env bash
# The local clock far from our era, through the replay tool: the machine's clock set to the
# last day of 9999 reads as it is, and a clock that runs on past 9999 reads as the last
# second of that year.
# Usage: far_clock_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
replay=$(realpath "$2") source=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "far_clock_test: $1" >&2; sed -n 2,3p "$work/screen.txt" >&2; exit 1; }
shows() { grep -qF -- "$1" "$work/screen.txt"; }
command -v faketime >/dev/null || fail "faketime is missing"

source "$(dirname "$0")/../support/faketime_preload.sh"
preload=$(faketime_preload "$replay")

# Without --clock the replay starts at the machine's clock, frozen here. At this year the
# sweep's hours are coarse in single precision, so it takes more passes than seven days'.
for moment in "9999-12-31 12:00:00|DATE : 12 - 31 - 9999|UT : 17 : 0 : 0" \
    "2262-04-12 00:00:00|DATE : 4 - 12 - 2262|UT : 5 : 0 : 0"; do
    IFS='|' read -r clock date ut <<<"$moment"
    TZ=UTC FAKETIME="$clock" LD_PRELOAD="$preload" "$replay" --keys '\r' --idle-polls 400 \
        --dir "$source/data" --screen-text "$work/screen.txt"
    shows "$date" || fail "the clock at $clock does not show \"$date\""
    shows "$ut" || fail "the clock at $clock does not show \"$ut\""
done

# A day a reading: the second reading is past 9999 and is held at 12-31-9999 23:59:59, to
# which the offset of 5 hours is added.
"$replay" --clock "12-31-9999 23:00:00" --clock-step 86400 --keys '\r' --idle-polls 400 \
    --dir "$source/data" --screen-text "$work/screen.txt"
shows "DATE : 1 - 1 - 10000" || fail "the clock past 9999 is not held at its last second"
shows "UT : 4 : 59 : 59" || fail "the clock past 9999 is not held at its last second"
echo "far_clock_test: passed"
