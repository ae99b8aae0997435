#!/usr/bin/env bash
# Sets up, builds and starts Moonscope Plotter in a window, the title screen's UT offset
# answered with this computer's time zone; options given are passed on (they may give
# another --ut-offset).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh run
cmake --build build --target moonscope -j "$(nproc)" >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "moonscope: no display found; run it from a desktop session, or start a virtual one" \
         "(Xvfb :1 &) and run DISPLAY=:1 ./run.sh" >&2
    exit 1
fi
cd data
exec ../build/app/moonscope --ut-offset auto "$@"
