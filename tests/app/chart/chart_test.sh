#!/usr/bin/env bash
# moonscope-chart from the outside: the files it writes, what poppler and xmllint make of
# them, the locale's paper, and its one-line refusals that leave nothing behind.
# Usage: chart_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
chart=$(dirname "$(realpath "$2")")/moonscope-chart
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0
fail() { echo "chart_test: $*" >&2; failed=1; }

# The month's PDF under its own name, on A4 (595 x 842 points) in a locale that names none,
# its fonts embedded, read by pdftoppm without a word.
"$chart" 2027-01 || fail "2027-01 ended with status $?"
[ -f moonscope-2027-01.pdf ] || fail "2027-01 wrote no moonscope-2027-01.pdf"
pdfinfo moonscope-2027-01.pdf | grep -Eq '^Page size: +595.276 x 841.89 pts' ||
    fail "the PDF is not A4: $(pdfinfo moonscope-2027-01.pdf | grep 'Page size')"
pdffonts moonscope-2027-01.pdf >fonts.txt
grep -q DejaVuSans fonts.txt || fail "no DejaVu Sans in the PDF: $(cat fonts.txt)"
awk 'NR > 2 && $(NF - 4) != "yes" { bad = 1 } END { exit bad }' fonts.txt ||
    fail "a font is not embedded: $(cat fonts.txt)"
pdftoppm -r 30 -png moonscope-2027-01.pdf page 2>poppler.txt || fail "pdftoppm failed"
[ ! -s poppler.txt ] || fail "pdftoppm said: $(cat poppler.txt)"

# The events' table on the page, read back from the PDF, is what moonscope-events lists for the
# same days: in UT, at a fixed offset (local days and times), and for a month near a season of
# Callisto's events that has none of them.
events=$(dirname "$chart")/moonscope-events
page_table() {  # PDF: "day hh:mm code", a line an edge, in the order the table gives them
    pdftotext -raw "$1" - | awk '
        /^Events \(/ { table = 1; next }
        table && /^([0-9]+ )?[0-9][0-9]:[0-9][0-9] [IV]+\.[A-Z][a-z]\.[A-Z]$/ {
            if (NF == 3) { day = $1 + 0; print day, $2, $3 } else print day, $1, $2 }'
}
listed_table() {  # moonscope-events ARGUMENTS: the same from its text of edges
    # A UT day's heading gives its date; a local night's both, the morning's lines the second.
    "$events" --edges "$@" | awk '
        /^[A-Z][a-z]+day [0-9-]+/ { day = substr($2, 9, 2) + 0; next }
        /^Night of / { evening = $4 + 0; for (i = 5; i <= NF; i++) if ($i == "to") morning = $(i + 2) + 0; next }
        /^  [0-9][0-9]:[0-9][0-9]/ { for (i = 2; i <= NF; i++) if ($i ~ /^[IV]+\./) break
                                     if ($2 ~ /^[+-]/) day = substr($1, 1, 2) + 0 >= 12 ? evening : morning
                                     print day, $1, $i }'
}
for check in "2027-01|--from 2027-01-01 --days 31" \
    "2027-01 --ut-offset -1|--from 2026-12-31T23:00 --days 31 --ut-offset -1" \
    "2025-04|--from 2025-04-01 --days 30"; do
    chart_line=${check%%|*} events_line=${check#*|}
    # shellcheck disable=SC2086
    "$chart" $chart_line -o table.pdf
    page_table table.pdf >page.txt
    # shellcheck disable=SC2086
    listed_table $events_line >listed.txt
    [ "$(wc -l <page.txt)" -gt 100 ] || fail "$chart_line: only $(wc -l <page.txt) events on the page"
    diff page.txt listed.txt >table.diff || fail "$chart_line: the page's events differ: $(head -5 table.diff)"
done
grep -q ' IV\.' page.txt && fail "2025-04 has Callisto's events on the page"

# The Red Spot's transits in the table, asked for, the same as moonscope-events lists for the
# site and the month.
"$chart" 2027-01 --site 52.52,13.40 --visible --red-spot 65 -o spot.pdf
"$events" --from 2027-01-01 --days 31 --site 52.52,13.40 --visible --red-spot 65 --edges |
    awk '$2 == "GRS" { print $1 }' >spot-listed.txt
pdftotext -raw spot.pdf - | awk '/ GRS$/ { print $(NF - 1) }' >spot-page.txt
[ -s spot-page.txt ] && diff -q spot-page.txt spot-listed.txt >/dev/null ||
    fail "the chart's Red Spot transits differ from the events': $(diff spot-page.txt spot-listed.txt | head -3)"

# The SVG is XML; the PNG is the page at 150 dots to the inch, or as asked. A month's events
# in 8 points run onto a second page: the PDF's next, the picture's lower half; those seen
# from a site fit on one.
"$chart" 2027-01 -o chart.svg
xmllint --noout chart.svg 2>xml.txt || fail "the SVG does not parse: $(head -3 xml.txt)"
"$chart" 2027-01 -o two.pdf
pdfinfo two.pdf | grep -Eq '^Pages: +2$' || fail "the month's events are not on two pages"
pdftotext -f 1 -l 1 two.pdf - | grep 'more on the next page' >/dev/null ||
    fail "the first page does not say the events go on"
"$chart" 2027-01 -o chart.PNG --site 52.52,13.40 --visible
[ "$(identify -format '%w x %h' chart.PNG)" = "1240 x 1754" ] ||
    fail "the PNG is $(identify -format '%w x %h' chart.PNG), not 1240 x 1754"
"$chart" 2027-01 -o small.png --dpi 50 --paper letter
[ "$(identify -format '%w x %h' small.png)" = "425 x 1100" ] ||
    fail "letter at 50 dpi with a second page is $(identify -format '%w x %h' small.png), not 425 x 1100"

# The paper from the locale: letter in the United States, unless --paper says otherwise.
mkdir locales
if localedef -i en_US -f UTF-8 locales/en_US.UTF-8 2>/dev/null; then
    LOCPATH=$work/locales LC_ALL=en_US.UTF-8 "$chart" 2027-01 -o us.pdf
    pdfinfo us.pdf | grep -Eq '^Page size: +612 x 792 pts' || fail "en_US's paper is not letter"
    LOCPATH=$work/locales LC_ALL=en_US.UTF-8 "$chart" 2027-01 -o a4.pdf --paper a4
    pdfinfo a4.pdf | grep -Eq '^Page size: +595.276 x 841.89 pts' || fail "--paper a4 is not A4"
else
    fail "localedef could not make en_US.UTF-8"
fi

# A bad command line: one line on standard error, status 2, and no file made or changed.
mkdir run
cp moonscope-2027-01.pdf before.pdf
cp moonscope-2027-01.pdf run/
cd run
bad_lines=(
    "2027-13" "2027-1" "1599-12" "2400-01" "27-01" "2027-01-05" "" "2027-01 2027-02"
    "2027-01 --paper a5" "2027-01 --view left" "2027-01 --moons good" "2027-01 --ut-offset 30"
    "2027-01 --ut-offset" "2027-01 --local --ut-offset 1" "2027-01 --dpi 5" "2027-01 --colour"
    "2027-01 -o chart.txt" "2027-01 -o chart" "2027-01 -o no/such/folder/chart.pdf"
    "2027-01 -o /dev/null" "2027-01 -o ." "--paper a5 -o moonscope-2027-01.pdf 2027-01"
)
for line in "${bad_lines[@]}"; do
    status=0
    # shellcheck disable=SC2086
    "$chart" $line >../out.txt 2>../err.txt || status=$?
    [ $status = 2 ] || fail "\"$line\" ended with status $status, not 2"
    [ "$(wc -l <../err.txt)" = 1 ] || fail "\"$line\" wrote $(wc -l <../err.txt) lines on stderr"
    grep -q '^moonscope-chart: ' ../err.txt || fail "\"$line\": $(cat ../err.txt)"
    [ ! -s ../out.txt ] || fail "\"$line\" wrote on standard output"
    [ "$(ls -A)" = moonscope-2027-01.pdf ] || fail "\"$line\" left $(ls -A)"
    cmp -s ../before.pdf moonscope-2027-01.pdf || fail "\"$line\" changed the month's PDF"
done

# A write that fails half-way: status 1, one line naming the file, what was there kept.
status=0
(ulimit -f 40 && "$chart" 2027-01 -o moonscope-2027-01.pdf) 2>../err.txt || status=$?
[ $status = 1 ] || fail "a write past the size limit ended with status $status, not 1"
[ "$(wc -l <../err.txt)" = 1 ] && grep -q 'moonscope-2027-01.pdf' ../err.txt ||
    fail "the failed write's message: $(cat ../err.txt)"
cmp -s ../before.pdf moonscope-2027-01.pdf || fail "a failed write changed the PDF"
[ "$(ls -A)" = moonscope-2027-01.pdf ] || fail "a failed write left $(ls -A)"

"$chart" --help | grep -q -- '--ut-offset H' || fail "--help does not list --ut-offset"
[ "$("$chart" --version)" = "moonscope-chart 1.0.0" ] || fail "--version: $("$chart" --version)"
status=0
"$chart" --help >/dev/full 2>../err.txt || status=$?
[ $status = 1 ] && [ "$(wc -l <../err.txt)" = 1 ] ||
    fail "--help into a full output ended with status $status and said: $(cat ../err.txt)"

exit $failed
