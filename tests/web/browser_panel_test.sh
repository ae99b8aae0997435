#!/usr/bin/env bash
# The page's observer's panel, its layout and its help in Chromium, beside the screens'
# browser_test. Usage: browser_panel_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
MOONSCOPE_BROWSER_PART=panel exec bash "$(dirname "$0")/browser_test.sh" "$@"
