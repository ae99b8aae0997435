#!/usr/bin/env bash
# moonscope-events as installed, run from another folder: its three formats, the iCalendar
# file read back by python3-icalendar, local times by the zone's rules, its version beside
# the others', its manual page, and one line and status 2 for each bad command line.
# Usage: events_program_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
build=$(realpath "$(dirname "$1")/..")
[ -f "$build/CMakeCache.txt" ] || { echo "events_program_test: no build folder above $1" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "events_program_test: $1" >&2; exit 1; }
source "$(dirname "$0")/../../support/faketime_preload.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
events=$prefix/bin/moonscope-events
[ -x "$events" ] || fail "bin/moonscope-events is not installed"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
# A configuration folder of the test's own, so that no user's saved site is read.
export XDG_CONFIG_HOME=$work/config

[ "$("$events" --version)" = "moonscope-events $("$2" --version | sed 's/^moonscope-replay //')" ] ||
    fail "--version does not give the version of the other programs"
"$events" --help | grep -q -- '--jupiter-above DEG' || fail "--help does not list the options"

# Text: the day's heading, and each edge's time to the minute, its code and its words.
"$events" --from 2016-01-02 --days 1 >text.txt
grep -qx 'Saturday 2016-01-02' text.txt || fail "the text has no heading for the day"
grep -qx '  I.Sh    Io'"'"'s shadow transit 13:00-15:16, 2 h 16 min' text.txt ||
    fail "the text does not show Io's shadow transit from 13:00 to 15:16"
"$events" --from 2016-01-02 --days 1 --edges >edges.txt
grep -qx '  13:00  I.Sh.I    Io'"'"'s shadow falls on Jupiter' edges.txt ||
    fail "the text of edges does not show Io's shadow falling on Jupiter at 13:00"

# Tonight in Berlin, at 02:00 local on 4 January 2027: the night begun on the 3rd, with the
# Sun's and Jupiter's times, in local time.
# The clock frozen by libfaketime.
TZ=Europe/Berlin FAKETIME='@2027-01-04 01:00:00' LD_PRELOAD="$(faketime_preload "$events")" \
    "$events" --from tonight --site 52.52,13.40 >tonight.txt
grep -qx 'Night of Sunday 3 to Monday 4 January 2027 (local time)' tonight.txt &&
    grep -q '^  Sun: sets 16:05, ' tonight.txt &&
    grep -qx '  I.Tr    Io'"'"'s transit 23:23-01:39, 2 h 16 min (22:23-00:39 UT); seen' tonight.txt ||
    fail "--from tonight is not the night of 3 to 4 January: $(cat tonight.txt)"
[ "$(grep -c '^Night of' tonight.txt)" -eq 1 ] || fail "--from tonight lists more than a night"

# CSV: its header and one row an edge, local times in New York's winter offset; Jupiter's
# and the Sun's altitudes there as astronomy-engine gives them (33.06 and 5.52 degrees).
TZ=America/New_York "$events" --from 2016-01-02 --days 1 --local --site 40.71,-74.01 \
    --format csv >events.csv
[ "$(head -1 events.csv)" = "utc,local,moon,phenomenon,edge,code,jupiter_altitude,sun_altitude" ] ||
    fail "the CSV header is not as documented"
grep -qx '2016-01-02T13:00:16Z,2016-01-02T08:00:16-05:00,Io,shadow,start,I.Sh.I,33.1,5.5' events.csv ||
    fail "the CSV row of Io's shadow is not as expected: $(grep I.Sh.I events.csv)"
[ "$(wc -l <events.csv)" -eq 10 ] || fail "the CSV does not have the day's 9 rows: $(wc -l <events.csv)"

# iCalendar, read back by another library: one event a phenomenon, each with a UID and a
# start before its end.
"$events" --from 2016-01-02 --days 1 --format ics >events.ics
/usr/bin/python3 - events.ics <<'PYTHON' || fail "python3-icalendar does not read the .ics as expected"
import sys
from icalendar import Calendar
calendar = Calendar.from_ical(open(sys.argv[1], 'rb').read())
assert calendar['VERSION'] == '2.0'
found = [e for e in calendar.walk('VEVENT')]
assert len(found) == 6, len(found)
for e in found:
    assert e['UID'].endswith('@moonscope-events'), e['UID']
    assert e.decoded('DTSTART') < e.decoded('DTEND')
assert any(e['SUMMARY'] == "Io crosses Jupiter" for e in found)
assert len({str(e['UID']) for e in found}) == len(found)
PYTHON

# The home site: saved with its name, then read when no --site is given and named in the
# header; a bad file is one line naming it, status 2, and nothing written.
"$events" --site 52.52,13.40 --site-name Berlin --save-site >saved.txt
grep -q "Berlin.*$XDG_CONFIG_HOME/moonscope/site" saved.txt || fail "--save-site did not say where: $(cat saved.txt)"
grep -qx 'site 52.520000,13.400000' "$XDG_CONFIG_HOME/moonscope/site" &&
    grep -qx 'name Berlin' "$XDG_CONFIG_HOME/moonscope/site" || fail "the site file is not as saved"
"$events" --from 2016-01-02 --days 1 --visible >home.txt
grep -qx 'Altitudes in degrees at the home site, Berlin, latitude 52.5200, longitude 13.4000 (east +)' \
    home.txt || fail "the text does not name the home site: $(sed -n 2p home.txt)"
"$events" --from 2016-01-02 --days 1 --site 40.71,-74.01 >given.txt
grep -q 'latitude 40.7100' given.txt || fail "--site does not stand before the home site"
for content in 'site 52.52' 'site 52.52,13.4\nwhere Berlin'; do
    printf "$content\n" >"$XDG_CONFIG_HOME/moonscope/site"
    status=0
    "$events" --from 2016-01-02 --days 1 >out.txt 2>err.txt || status=$?
    [ "$status" -eq 2 ] && [ ! -s out.txt ] && [ "$(wc -l <err.txt)" -eq 1 ] &&
        grep -q "$XDG_CONFIG_HOME/moonscope/site" err.txt ||
        fail "a bad site file ($content) gave status $status and: $(cat err.txt)"
done
rm "$XDG_CONFIG_HOME/moonscope/site"

# The calendar of a site: each event placed there (its name, and its coordinates), with a
# reminder, the descriptions in local time too, and Io's eclipse of 4 January 2027, which
# starts while Jupiter is still low over Berlin, shown from when it stands 5 degrees high.
TZ=Europe/Berlin "$events" --from 2027-01-04T12:00 --days 1 --site 52.52,13.40 --site-name Berlin \
    --local --alarm 15 --format ics >site.ics
/usr/bin/python3 - site.ics <<'PYTHON' || fail "python3-icalendar does not read the site's .ics as expected"
import sys
from datetime import datetime, timedelta, timezone
from icalendar import Calendar
found = list(Calendar.from_ical(open(sys.argv[1], 'rb').read()).walk('VEVENT'))
assert len(found) >= 3, len(found)
for e in found:
    assert e['LOCATION'] == 'Berlin', e['LOCATION']
    assert (e['GEO'].latitude, e['GEO'].longitude) == (52.52, 13.4), e['GEO']
    alarms = list(e.walk('VALARM'))
    assert len(alarms) == 1 and alarms[0].decoded('TRIGGER') == timedelta(minutes=-15), alarms
    assert '+01:00 local)' in e['DESCRIPTION'], e['DESCRIPTION']
eclipse = next(e for e in found if e['SUMMARY'] == "Io in Jupiter's shadow")
start = eclipse.decoded('DTSTART')
assert datetime(2027, 1, 4, 19, 0, tzinfo=timezone.utc) < start < datetime(2027, 1, 4, 20, 0, tzinfo=timezone.utc), start
assert 'Shown from 2027-01-04T' in eclipse['DESCRIPTION'], eclipse['DESCRIPTION']
PYTHON
"$events" --from 2027-01-04 --days 1 --site 52.52,13.40 --format ics >coordinates.ics
grep -q '^LOCATION:52.5200\\, 13.4000' coordinates.ics || fail "an unnamed site is not placed by its coordinates"
grep -q 'VALARM' coordinates.ics && fail "a calendar has a reminder without --alarm"

# A bad command line: one line on standard error, nothing on standard output, status 2.
for arguments in "--from 2016-02-30" "--site 91,0" "--days 0" "--format pdf" "--visible" \
    "--bogus" "--from 1500-01-01" "--save-site" "--site-name Berlin" "--nights 2 --days 2" \
    "--from yesterday" "--nights 0" "--mutual --edges" "--alarm 15" "--format ics --alarm -1" \
    "--format ics --alarm soon"; do
    status=0
    # shellcheck disable=SC2086
    "$events" $arguments >out.txt 2>err.txt || status=$?
    [ "$status" -eq 2 ] || fail "$arguments: status $status, not 2"
    [ "$(wc -l <err.txt)" -eq 1 ] && [ ! -s out.txt ] ||
        fail "$arguments: not one line on standard error alone"
done
status=0
"$events" --from 2016-01-02 >/dev/full 2>err.txt || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <err.txt)" -eq 1 ] || fail "a full output did not give status 1 and one line"

MANPAGER=cat man -l "$prefix/share/man/man1/moonscope-events.1.gz" >man.txt 2>man.err ||
    fail "man -l did not render the manual page"
grep -q -- '--ut-offset' man.txt && [ ! -s man.err ] || fail "the manual page does not list the options"
echo "events_program_test: passed"
