#!/usr/bin/env bash
# The folders a program looks in for its data, found through its own path. An installed
# program reads no path that depends on where it was built: a packager builds in a shared
# folder and installs; later someone else puts a link to the installed bin/ where the build's
# app/ was, and files of their own where the source tree's data/ was. The installed program
# still looks only in the current folder and the installed data folder; the build's own,
# started from its build folder, in the source tree's data/ too. And the installed data folder
# is looked in only while neither it nor a folder above it is writable by group or others: a
# copy in /tmp would otherwise read a /tmp/share that anyone can make.
# What every program looks in is what a probe of the same code prints, so the build of its
# own that this needs is of the probe alone, configured from a copy of the source tree.
# Usage: planted_build_folder_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
source=$(realpath "$3") build=$(realpath "$(dirname "$1")/..")
source "$(dirname "$0")/../../support/closed_folder.sh"
work=$(closed_work_folder "$build" "$HOME")
[ -n "$work" ] ||
    { echo "planted_build_folder_test: skipped, no folder closed to others above $build or in HOME"; exit 0; }
shared=$(mktemp -d)
trap 'rm -rf "$work" "$shared"' EXIT
fail() { echo "planted_build_folder_test: $1" >&2; exit 1; }

# 1. The packager's build in a folder of its own, installed as cmake --install lays it out.
# What other tests write in the source tree while this one copies it is left out.
mkdir "$work/src"
tar -C "$source" --exclude='./build*' --exclude=./.git --exclude=node_modules \
    --exclude=./test-output -cf - . | tar -C "$work/src" -xf -
cmake -S "$work/src" -B "$work/src/build" -DCMAKE_BUILD_TYPE=Release >"$work/build.log" 2>&1 &&
    cmake --build "$work/src/build" --target data_folders_probe >>"$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; fail "the probe could not be built"; }
built=$work/src/build/app/data_folders_probe installed=$work/installed/bin/data_folders_probe
mkdir -p "$work/installed/bin" "$work/installed/share/moonscope"
cp "$built" "$installed"

looks_in() {  # WHEN PROGRAM FOLDER...: the folders it looks in, in this order
    local said
    said=$("$2") || fail "$1: the probe ended with status $?"
    [ "$said" = "$(printf '%s\n' "${@:3}")" ] || fail "$1: looks in $(echo $said)"
}

# 2. Before anything is planted. The build's own share/ was never made.
looks_in "the build's own program" "$built" . "$work/src/data"
looks_in "the installed program" "$installed" . "$work/installed/share/moonscope"

# 3. Planted: the build's app/ becomes a link to the installed bin/.
mv "$work/src/build/app" "$work/src/build/app.built"
ln -s "$work/installed/bin" "$work/src/build/app"
looks_in "started through the planted link" "$work/src/build/app/data_folders_probe" \
    . "$work/installed/share/moonscope"

# 4. Folders that others may write: the installed data folder is left out.
for mode in g+w o+w o+w,+t; do
    chmod "$mode" "$work/installed"
    looks_in "below a folder made $mode" "$installed" .
    chmod g-w,o-w,-t "$work/installed"
done
chmod o+w "$work/installed/share/moonscope"
looks_in "with the data folder made o+w" "$installed" .
chmod o-w "$work/installed/share/moonscope"
# The data folder a link into /tmp, which is sticky and writable by all.
mkdir "$shared/moonscope"
mv "$work/installed/share/moonscope" "$work/installed/share/moonscope.kept"
ln -s "$shared/moonscope" "$work/installed/share/moonscope"
looks_in "with the data folder a link into /tmp" "$installed" .
# A copy of the installation in /tmp.
cp -r "$work/installed" "$shared/copy"
rm "$shared/copy/share/moonscope"
mkdir "$shared/copy/share/moonscope"
looks_in "copied into /tmp" "$shared/copy/bin/data_folders_probe" .
echo "planted_build_folder_test: passed"
