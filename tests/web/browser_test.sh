#!/usr/bin/env bash
# The web page in Chromium, compared pixel for pixel with the replay tool at every step; with
# MOONSCOPE_BROWSER_PART=panel (browser_panel_test.sh) its observer's panel instead.
# It needs ./web.sh build and the test packages of tools/setup.sh test (./test.sh runs both);
# without them it is skipped, except on CI, where that is a failure.
# Usage: browser_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
replay=$(realpath "$2") source=$(realpath "$3")
here="$source/tests/web"

if [ ! -f "$source/build-web/moonscope.js" ] || [ ! -d "$here/node_modules" ]; then
    echo "browser_test: build-web/ or tests/web/node_modules is missing:" \
         "run tools/setup.sh test and ./web.sh build" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi

work=$(mktemp -d)
# The pictures stay for a look when a step fails.
node "$here/browser_test.mjs" "$source/build-web" "$replay" "$source/data" "$work"
rm -rf "$work"
echo "browser_test: ${MOONSCOPE_BROWSER_PART:-screens} passed"
