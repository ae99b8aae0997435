#!/usr/bin/env bash
# Builds Moonscope Plotter for a web browser into build-web/ and serves that folder on this
# machine; `build` only builds. The folder is the whole page: put its index.html,
# moonscope.js and moonscope.wasm on any static web host.
# Usage: ./web.sh [serve [PORT] | build]   (PORT defaults to 8000)
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-serve}
port=${2:-8000}
case "$mode" in
    serve | build) ;;
    *) echo "usage: ./web.sh [serve [PORT] | build]" >&2; exit 2 ;;
esac

tools/setup.sh web
# The glyph table is made by the native build's tool, and the icon by the native program.
cmake --build build --target make_font_table moonscope_icon \
    -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null
# Debian's emscripten finds its optimizer's JavaScript modules there.
export NODE_PATH=/usr/share/nodejs
if ! grep -qx "MOONSCOPE_NATIVE_ICONS:PATH=$PWD/build/app/window/generated" build-web/CMakeCache.txt 2>/dev/null; then
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
        -DMOONSCOPE_FONT_TOOL="$PWD/build/tools/make_font_table" \
        -DMOONSCOPE_NATIVE_ICONS="$PWD/build/app/window/generated" >/dev/null
fi
cmake --build build-web -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null
[ "$mode" = build ] && exit 0

echo "Moonscope Plotter: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec python3 -m http.server --bind 127.0.0.1 --directory build-web "$port"
