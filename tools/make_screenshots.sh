#!/usr/bin/env bash
# Makes the README's screenshots in docs/ anew with the replay tool, on a set clock, as the
# window shows them: 640 x 480; a month's chart as a picture, and the same for Berlin; and, when the page is built (./web.sh build) and the browser
# test's packages are there (tools/setup.sh test), the page on a phone, as the browser test
# leaves it.
# Usage: tools/make_screenshots.sh [BUILD_FOLDER]   (default build; built first if needed)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target moonscope-replay moonscope-chart >/dev/null
mkdir -p docs

shot() {  # NAME KEYS: the screen after the keys, 16 July 1994 at 15:00 local time
    "$build/app/moonscope-replay" --clock "07-16-1994 15:00:00" --dir data --keys "$2" \
        --png "docs/$1.png" --png-scale 1
}
shot title ''
shot main '\r'
shot night '\rn'
shot help '\rh'
shot date-mode '\rd7\r16\r1994\r20\r0\r'
shot impact '\rig'
# The charts' first pages as pdftoppm shows them, with no saved site of the user's: the month,
# made before it, and the month for Berlin with the events seen there, made on the 5th,
# which it marks.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
chart_page() {  # NAME ARGUMENTS...: the first page of the chart made with the arguments
    local name=$1
    shift
    XDG_CONFIG_HOME=$config "$build/app/moonscope-chart" 2027-01 --paper a4 "$@" -o "$config/$name.pdf"
    pdftoppm -r 100 -png -f 1 -l 1 -singlefile "$config/$name.pdf" "docs/$name"
}
faketime=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
FAKETIME='2026-12-20 12:00:00' LD_PRELOAD=$faketime chart_page chart
FAKETIME='2027-01-05 20:00:00' LD_PRELOAD=$faketime \
    chart_page chart-2027-01-berlin --site 52.52,13.40 --site-name Berlin --visible
echo "Made docs/title.png, main.png, night.png, help.png, date-mode.png, impact.png, chart.png" \
    "and chart-2027-01-berlin.png"
if [ -f build-web/moonscope.js ] && [ -d tests/web/node_modules ]; then
    work=$(mktemp -d)
    # The screens' part leaves the title and main pictures, the panel's part the panel's.
    for part in screens panel; do
        MOONSCOPE_BROWSER_PART=$part MOONSCOPE_PHONE_SHOTS=docs node tests/web/browser_test.mjs \
            build-web "$build/app/moonscope-replay" data "$work" >/dev/null
    done
    rm -rf "$work"
    echo "Made docs/phone-title.png, phone-main.png and phone-tonight.png"
fi
