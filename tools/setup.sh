#!/usr/bin/env bash
# Installs the Debian packages that are missing and configures the build folder; for the
# tests also the npm packages of the browser test and of the ephemeris' reference
# (astronomy-engine, which tools/events_reference uses too). web adds what a build for the
# browser needs.
# Usage: tools/setup.sh run|test|web
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make libsdl2-dev libx11-dev libpng-dev zlib1g-dev
          console-setup-linux libcairo2-dev fonts-dejavu-core libical-dev)
if [ "${1:-run}" = test ]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang-format
               xvfb libgl1-mesa-dri xdotool x11-utils openbox imagemagick faketime
               desktop-file-utils appstream man-db dpkg-dev lintian devscripts file python3-ephem
               python3-numpy python3-matplotlib
               poppler-utils libxml2-utils locales python3-icalendar time
               chromium libxtst-dev libxdamage-dev clang libclang-rt-14-dev
               dbus-daemon dbus-bin)
    command -v npm >/dev/null || packages+=(npm)
fi
if [ "${1:-run}" = test ] || [ "${1:-run}" = web ]; then
    packages+=(emscripten)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        as_root=()
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        as_root=(sudo)
    else
        echo "Please install these Debian packages first: ${missing[*]}" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

if [ "${1:-run}" = test ]; then
    # Installed again only when the lock file has changed since.
    for folder in tests/web tests/ephemeris/reference; do
        if [ ! $folder/node_modules -nt $folder/package-lock.json ]; then
            (cd $folder && npm ci --no-audit --no-fund --loglevel=error)
        fi
    done
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMOONSCOPE_TESTS=ON -DMOONSCOPE_BENCHMARKS=ON >/dev/null
elif [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
