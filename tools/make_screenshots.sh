#!/usr/bin/env bash
# Makes the README's screenshots in docs/ anew with the replay tool, on a set clock, as the
# window shows them: 640 x 480; a month's chart as a picture; and, when the page is built (./web.sh build) and the browser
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
"$build/app/moonscope-chart" 2027-01 --paper a4 --dpi 100 -o docs/chart.png
echo "Made docs/title.png, main.png, night.png, help.png, date-mode.png, impact.png and chart.png"
if [ -f build-web/moonscope.js ] && [ -d tests/web/node_modules ]; then
    work=$(mktemp -d)
    MOONSCOPE_PHONE_SHOTS=docs node tests/web/browser_test.mjs build-web \
        "$build/app/moonscope-replay" data "$work" >/dev/null
    rm -rf "$work"
    echo "Made docs/phone-title.png and phone-main.png"
fi
