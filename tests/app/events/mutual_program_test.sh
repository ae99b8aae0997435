#!/usr/bin/env bash
# moonscope-events --mutual as built: its CSV header, a hidden event kept by --all in
# brackets, the iCalendar file read back by python3-icalendar with UIDs that stay the same in
# a longer file, the list out of the season saying why, and one line and status 2 for a
# command line that makes no sense.
# Usage: mutual_program_test.sh MOONSCOPE ...
set -euo pipefail
events=$(dirname "$1")/moonscope-events
[ -x "$events" ] || { echo "mutual_program_test: no moonscope-events beside $1" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "mutual_program_test: $1" >&2; exit 1; }
cd "$work"

# Io passes before Ganymede behind Jupiter early on 2026-10-03: kept only with --all.
"$events" --mutual --from 2026-10-01 --days 3 --format csv >seen.csv
"$events" --mutual --from 2026-10-01 --days 3 --format csv --all --ut-offset -2 >all.csv
header=start,middle,end,local_start,local_middle,local_end,code,phenomenon,magnitude,phase
header=$header,light_lost,jupiter_distance,jupiter_altitude,sun_altitude
[ "$(head -1 seen.csv)" = "$header" ] || fail "the CSV header is not as documented"
grep -q ',(1o3),occultation,' all.csv || fail "--all does not keep the hidden 1o3 in brackets"
grep -q '^2026-10-03T02:' seen.csv && fail "a hidden event is listed without --all"
[ "$(wc -l <all.csv)" -gt "$(wc -l <seen.csv)" ] || fail "--all adds nothing"
row=$(grep '(1o3)' all.csv)
[[ $row =~ ^2026-10-03T0[0-9]:[0-9]{2}:[0-9]{2}Z,.*,2026-10-03T0[0-9]:[0-9]{2}:[0-9]{2}\+02:00,\(1o3\),occultation,0\.[0-9]{3},partial,0\.[0-9]{3},0\.[0-9]{2},,$ ]] ||
    fail "the hidden event's row is not as documented: $row"

# iCalendar, read back by another library: one event a mutual event from first to last
# contact, the same UID for the same event in a longer span.
"$events" --mutual --from 2026-10-01 --days 3 --all --format ics >short.ics
"$events" --mutual --from 2026-09-25 --days 15 --all --format ics >long.ics
/usr/bin/python3 - short.ics long.ics "$(($(wc -l <all.csv) - 1))" <<'PYTHON' ||
import sys
from icalendar import Calendar
def events(name):
    calendar = Calendar.from_ical(open(name, 'rb').read())
    assert calendar['VERSION'] == '2.0'
    return list(calendar.walk('VEVENT'))
short, long = events(sys.argv[1]), events(sys.argv[2])
assert len(short) == int(sys.argv[3]), (len(short), sys.argv[3])
for e in short:
    assert e['UID'].endswith('@moonscope-events'), e['UID']
    assert e.decoded('DTSTART') < e.decoded('DTEND')
    assert ' occults ' in e['SUMMARY'] or ' eclipses ' in e['SUMMARY'], e['SUMMARY']
    assert 'light' in e['DESCRIPTION'], e['DESCRIPTION']
assert len({str(e['UID']) for e in short}) == len(short)
times = {str(e['UID']): (e.decoded('DTSTART'), e.decoded('DTEND')) for e in long}
for e in short:
    assert times[str(e['UID'])] == (e.decoded('DTSTART'), e.decoded('DTEND')), e['UID']
PYTHON
    fail "python3-icalendar does not read the .ics as expected"

# The saved site, nights and a reminder as for the other lists: the nights of 2 and 3 October
# 2026 in UT - 2, the site named, each calendar event placed there and reminded of.
export XDG_CONFIG_HOME=$work/config
"$events" --site 52.52,13.40 --site-name Berlin --save-site >/dev/null
"$events" --mutual --from 2026-10-02 --nights 2 --ut-offset -2 --all >nights.txt
[ "$(grep -c '^Night of ' nights.txt)" -eq 2 ] && grep -qx 'Night of Friday 2 to Saturday 3 October 2026 (local time)' nights.txt &&
    grep -q 'at the home site, Berlin' nights.txt || fail "--mutual --nights is not by night at the home site"
"$events" --mutual --from 2026-10-01 --days 3 --all --format ics --alarm 30 >alarm.ics
[ "$(grep -c '^TRIGGER:-PT30M' alarm.ics)" -eq "$(grep -c '^BEGIN:VEVENT' alarm.ics)" ] &&
    grep -q '^LOCATION:Berlin' alarm.ics || fail "--mutual's calendar has no reminder or place"
rm -r "$XDG_CONFIG_HOME"

# Out of the season: no event, and why.
"$events" --mutual --from 2030-02-01 --days 30 >none.txt
grep -q '^No mutual events in this span: the Earth stands ' none.txt ||
    fail "the empty list out of the season does not say why: $(tail -1 none.txt)"
[ "$("$events" --mutual --from 2030-02-01 --days 30 --format csv)" = "$header" ] ||
    fail "the CSV out of the season is not its header alone"

# A command line that makes no sense with --mutual: one line, nothing on standard output,
# status 2.
for arguments in "--mutual --positions" "--mutual --days 0" "--mutual --edges" \
    "--mutual --red-spot 65" "--mutual --nights 2 --days 2"; do
    status=0
    # shellcheck disable=SC2086
    "$events" $arguments >out.txt 2>err.txt || status=$?
    [ "$status" -eq 2 ] || fail "$arguments: status $status, not 2"
    [ ! -s out.txt ] && [ "$(wc -l <err.txt)" -eq 1 ] || fail "$arguments: not one line on stderr"
done
echo "mutual_program_test: ok"
