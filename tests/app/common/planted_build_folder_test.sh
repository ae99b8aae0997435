#!/usr/bin/env bash
# An installed program reads no path that depends on where it was built. A packager builds in
# a shared folder and installs; later someone else puts a link to the installed bin/ where the
# build's app/ was, and an impact file of their own where the source tree's data/ was. The
# installed program still reads only the installed file; the build's own program, started
# from its build folder, reads the source tree's. The build is a small one of its own: the
# programs and what they install, no tests.
# Usage: planted_build_folder_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
source=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "planted_build_folder_test: $1" >&2; cat "$work/screen.txt" >&2; exit 1; }

# Fragment G of the delivered file is at 7:33 UT; the planted file moves it to 8:44.
shows_g_at() {  # PROGRAM TIME: fragment G chosen, started from a folder with no impact file
    (cd "$work/elsewhere" && "$1" --clock "07-16-1994 15:00:00" --keys '\rig' --idle-polls 50 \
        --screen-text "$work/screen.txt") || fail "$1 ended with status $?"
    grep -qF "UT : $2 : 0" "$work/screen.txt"
}

# 1. The packager's build in a folder of its own, installed to another.
mkdir "$work/src" "$work/elsewhere"
tar -C "$source" --exclude='./build*' --exclude=./.git --exclude=node_modules -cf - . |
    tar -C "$work/src" -xf -
cmake -S "$work/src" -B "$work/src/build" -DCMAKE_BUILD_TYPE=Release >/dev/null ||
    fail "the build could not be configured"
# At a low priority, so that the tests run beside it that wait on a window keep their pace.
nice -n 15 cmake --build "$work/src/build" -j 6 >"$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; fail "the build failed"; }
cmake --install "$work/src/build" --prefix "$work/installed" >/dev/null || fail "the install failed"
installed="$work/installed/bin/moonscope-replay" built="$work/src/build/app/moonscope-replay"

# 2. Before anything is planted: the installed program reads the installed file, and the
# build's own program reads its source tree's, here changed after the install.
sed -i 's/^G,18,7,33,/G,19,8,44,/' "$work/src/data/MOONSCOP.SL9"
shows_g_at "$installed" "7 : 33" || fail "the installed program did not read the installed file"
shows_g_at "$built" "8 : 44" || fail "the build's own program did not read its source tree's file"

# 3. Planted: the build's app/ becomes a link to the installed bin/, the changed file stays
# where the source tree's data/ is.
mv "$work/src/build/app" "$work/src/build/app.built"
ln -s "$work/installed/bin" "$work/src/build/app"
shows_g_at "$installed" "7 : 33" || fail "the installed program read the planted file"
shows_g_at "$work/src/build/app/moonscope-replay" "7 : 33" ||
    fail "the installed program, started through the planted link, read the planted file"

# 4. Only the installed file: with it gone, the installed program looks in the folder it
# starts in and in the installed data folder, reports the file missing, and reads nothing
# planted.
rm "$work/installed/share/moonscope/MOONSCOP.SL9"
status=0
(cd "$work/elsewhere" && "$installed" --clock "07-16-1994 15:00:00" --keys '\rig' \
    --idle-polls 50 --screen-text "$work/screen.txt" 2>"$work/stderr.txt") || status=$?
[ "$status" = 1 ] || fail "without the installed file the run ended with status $status, not 1"
grep -qF "Datei nicht gefunden" "$work/screen.txt" || fail "the missing file was not reported"
want="Datei nicht gefunden in MOONSCOP.SL9 (./MOONSCOP.SL9: No such file or directory;"
want+=" $work/installed/share/moonscope/MOONSCOP.SL9: No such file or directory)"
[ "$(cat "$work/stderr.txt")" = "$want" ] ||
    fail "looked for the file elsewhere: $(cat "$work/stderr.txt")"
echo "planted_build_folder_test: passed"
