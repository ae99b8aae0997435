#!/usr/bin/env bash
# An installation into a folder of its own, used from another folder: the installed replay
# tool finds the installed impact file, the desktop entry and the AppStream metainfo pass
# their validators, and both manual pages render.
# Usage: install_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
build=$(realpath "$(dirname "$1")/..")
[ -f "$build/CMakeCache.txt" ] || { echo "install_test: no build folder above $1" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli man; do
    command -v "$tool" >/dev/null || { echo "install_test: $tool is missing" >&2; exit 1; }
done
source "$(dirname "$0")/../support/closed_folder.sh"
work=$(closed_work_folder "$build" "$HOME")
[ -n "$work" ] || { echo "install_test: skipped, no folder closed to others above $build or in HOME"; exit 0; }
trap 'rm -rf "$work"' EXIT
fail() { echo "install_test: $1" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/moonscope bin/moonscope-replay bin/moonscope-events share/moonscope/MOONSCOP.SL9 \
    share/applications/moonscope.desktop share/metainfo/org.moonscope.plotter.metainfo.xml \
    share/icons/hicolor/96x96/apps/moonscope.png share/icons/hicolor/192x192/apps/moonscope.png \
    share/man/man1/moonscope.1.gz share/man/man1/moonscope-replay.1.gz \
    share/man/man1/moonscope-events.1.gz; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done

# Fragment G's impact, from the installed file: 18 July 1994, 7:33 UT. The installed file is
# given another minute first, so that no other copy could pass for it.
mkdir "$work/elsewhere"
sed -i 's/^G,18,7,33,/G,18,7,34,/' "$prefix/share/moonscope/MOONSCOP.SL9"
(cd "$work/elsewhere" && "$prefix/bin/moonscope-replay" --clock "07-16-1994 15:00:00" \
    --keys '\rig' --idle-polls 50 --screen-text "$work/screen.txt")
grep -qF "DATE : 7 - 18 - 1994" "$work/screen.txt" && grep -qF "UT : 7 : 34 : 0" "$work/screen.txt" ||
    fail "the installed replay tool did not show fragment G of the installed impact file"

desktop-file-validate "$prefix/share/applications/moonscope.desktop" ||
    fail "the desktop entry does not pass desktop-file-validate"
grep -qx 'Exec=moonscope --ut-offset auto' "$prefix/share/applications/moonscope.desktop" ||
    fail "the desktop entry does not start the program with --ut-offset auto"
appstreamcli validate --no-net "$prefix/share/metainfo/org.moonscope.plotter.metainfo.xml" \
    >"$work/appstream.txt" || { cat "$work/appstream.txt" >&2; fail "the metainfo does not validate"; }

for program in moonscope moonscope-replay moonscope-events; do
    MANPAGER=cat man -l "$prefix/share/man/man1/$program.1.gz" >"$work/$program.txt" 2>"$work/man.err" ||
        fail "man -l did not render the page of $program"
    grep -q -- '--help' "$work/$program.txt" && [ ! -s "$work/man.err" ] ||
        fail "the manual page of $program does not list its options"
done
echo "install_test: passed"
