#!/usr/bin/env bash
# moonscope-events --red-spot as built: the transits among the events in order of time, in the
# text and the CSV; a longitude from the command line with its date and drift, or from the
# user's file, interpolated and named in the header, an old one named as such; and one line
# and status 2 for each bad value or file, and for no longitude anywhere.
# Usage: red_spot_program_test.sh MOONSCOPE ...
set -euo pipefail
events=$(dirname "$1")/moonscope-events
[ -x "$events" ] || { echo "red_spot_program_test: no moonscope-events beside $1" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "red_spot_program_test: $1" >&2; exit 1; }
cd "$work"
export XDG_CONFIG_HOME=$work/config

# System II 65 crosses the central meridian at 00:04, 09:59 and 19:55 UT on 2027-01-05
# (python3-ephem, given the moment's TT, within 10 s); the events' lines stay in order.
"$events" --from 2027-01-05 --days 1 --red-spot 65 --format csv >spot.csv
[ "$(grep -c ',red spot transit,middle,GRS,' spot.csv)" -eq 3 ] || fail "not three transits in the CSV"
grep -q '^2027-01-05T00:0[34]:[0-9][0-9]Z,,,red spot transit,middle,GRS,,$' spot.csv ||
    fail "the first transit's row is not as documented: $(grep GRS spot.csv | head -1)"
tail -n +2 spot.csv | cut -d, -f1 | sort -c || fail "the CSV's rows are not in order of time"
"$events" --from 2027-01-05 --days 1 --red-spot 65@2027-01-01,-3 >spot.txt
grep -q '^GRS the Red Spot on the central meridian, at System II 65.0 measured 2027-01-01' spot.txt ||
    fail "the header does not give the longitude and its date: $(grep GRS spot.txt | head -1)"
grep -q 'drifting -3.0 degrees a month' spot.txt || fail "the header does not give the drift"
grep -q '^  GRS     The Red Spot on the central meridian [0-9][0-9]:[0-9][0-9]$' spot.txt ||
    fail "no transit line in the text"
"$events" --from 2027-01-05 --days 1 --red-spot 65@2027-01-01,-3 --edges >edges.txt
grep -q '^  [0-9][0-9]:[0-9][0-9]  GRS  *the Red Spot crosses the central meridian$' edges.txt ||
    fail "no transit line in the text of edges"
grep -q 'Measured' spot.txt && fail "a longitude of four days before is named as old"
"$events" --from 2027-01-05 --days 1 --red-spot 65@2026-10-01 >old.txt
grep -q "^Measured 96 days before the span's start (2026-10-01)" old.txt ||
    fail "a longitude of 96 days before is not named as old"

# From the file: two dated longitudes joined, the source of the last named.
mkdir -p "$XDG_CONFIG_HOME/moonscope"
printf '# mine\n2026-12-01 60 JUPOS\n2027-01-10 70 BAA\n' >"$XDG_CONFIG_HOME/moonscope/red-spot"
"$events" --from 2027-01-05 --days 1 --red-spot --format csv >file.csv
"$events" --from 2027-01-05 --days 1 --red-spot 68.75 --format csv >given.csv
first() { date -d "$(grep -m1 GRS "$1" | cut -d, -f1)" +%s; }
apart=$(($(first file.csv) - $(first given.csv)))
[ "${apart#-}" -le 2 ] ||
    fail "the file's longitudes are not joined by a straight line (68.75 on 2027-01-05): ${apart} s"
"$events" --from 2027-01-05 --days 1 --red-spot >file.txt
grep -q 'System II 70.0 measured 2027-01-10 (BAA)' file.txt || fail "the header does not name the file's last line"

# Bad values and files: one line on standard error, nothing on standard output, status 2.
one_line_status_2() {  # WHAT ARGUMENTS...
    local what=$1 status=0
    shift
    "$events" "$@" >out.txt 2>err.txt || status=$?
    [ "$status" -eq 2 ] && [ ! -s out.txt ] && [ "$(wc -l <err.txt)" -eq 1 ] ||
        fail "$what: status $status and: $(cat err.txt)"
}
for value in abc 360 65@2027-02-30 65@20270105 65,x 65,1,2 65,nan 65@2027-01-01,inf \
    65,+ 65,++3 65,+-3; do
    one_line_status_2 "--red-spot $value" --from 2027-01-05 --red-spot "$value"
done
one_line_status_2 "--red-spot with --mutual" --red-spot 65 --mutual
for content in '2026-12-01 sixty' '2026-13-01 60' '2027-01-10 70\n2026-12-01 60' 'only'; do
    printf "$content\n" >"$XDG_CONFIG_HOME/moonscope/red-spot"
    one_line_status_2 "the file \"$content\"" --from 2027-01-05 --red-spot
    grep -q "$XDG_CONFIG_HOME/moonscope/red-spot" err.txt || fail "the file is not named: $(cat err.txt)"
done
rm "$XDG_CONFIG_HOME/moonscope/red-spot"
one_line_status_2 "--red-spot without a longitude" --from 2027-01-05 --red-spot
grep -q 'observers publish' err.txt || fail "no word of where the longitude is published"
echo "red_spot_program_test: passed"
