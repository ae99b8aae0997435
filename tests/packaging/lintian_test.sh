#!/usr/bin/env bash
# The Debian package as Debian's own tools judge it: lintian finds no error and no warning;
# it holds the copyright file, the changelog and every program's manual page compressed;
# every program is stripped and built with Debian's hardening; the copyright file carries
# the ephemeris figures' notice as it stands, and the AppStream file names the licences the
# copyright file states.
# Usage: lintian_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
build=$(realpath "$(dirname "$1")/..")
source=$3
[ -f "$build/CPackConfig.cmake" ] || { echo "lintian_test: no package settings in $build" >&2; exit 1; }
for tool in lintian hardening-check file; do
    command -v "$tool" >/dev/null || { echo "lintian_test: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "lintian_test: $1" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
package=$(ls "$work"/moonscope_*.deb)

lintian --fail-on error,warning "$package" >"$work/lintian.txt" 2>&1 ||
    { cat "$work/lintian.txt" >&2; fail "lintian finds errors or warnings"; }
! grep -E '^[EW]: ' "$work/lintian.txt" || fail "lintian finds errors or warnings"

dpkg -c "$package" | awk '{ print $NF }' | sed 's|^\./||' >"$work/contents.txt"
for file in usr/share/doc/moonscope/copyright usr/share/doc/moonscope/changelog.Debian.gz; do
    grep -qx "$file" "$work/contents.txt" || fail "the package does not hold $file"
done
! grep -E '^usr/share/man/.*[^z]$' "$work/contents.txt" | grep -v '/$' ||
    fail "the package holds manual pages that are not compressed"

mkdir "$work/root"
dpkg-deb -x "$package" "$work/root"
programs=("$work"/root/usr/bin/*)
[ ${#programs[@]} -ge 2 ] || fail "the package holds fewer programs than moonscope and moonscope-replay"
for path in "${programs[@]}"; do
    program=$(basename "$path")
    grep -qx "usr/share/man/man1/$program.1.gz" "$work/contents.txt" ||
        fail "the package holds no compressed manual page of $program"
    file "$path" | grep -q ', stripped' || fail "$program is not stripped: $(file -b "$path")"
    # Control flow protection is left out: Debian 12's C start files (crt1.o, crti.o) carry
    # no CET marks, so no program linked here can have it, and Debian's flags do not ask it.
    hardening-check --nocfprotection "$path" >"$work/hardening.txt" ||
        { cat "$work/hardening.txt" >&2; fail "$program lacks Debian's hardening"; }
done

# The figures' notice, word for word, under the figures' Files paragraph.
copyright=$work/root/usr/share/doc/moonscope/copyright
notice=$source/ephemeris/figures/LICENCE-astronomy-engine.txt
holder=$(sed -n 's/^Copyright (c) //p' "$notice")
grep -qxF 'Files: ephemeris/figures/*' "$copyright" && grep -qxF "Copyright: $holder" "$copyright" ||
    fail "the copyright file has no paragraph for the figures of $holder"
sed -n '/^Permission is hereby granted/,$p' "$notice" | sed 's/^$/./; s/^/ /' >"$work/notice.txt"
sed -n '/^ Permission is hereby granted/,/^ SOFTWARE\.$/p' "$copyright" >"$work/stated.txt"
diff "$work/notice.txt" "$work/stated.txt" >&2 ||
    fail "the copyright file does not carry the figures' MIT notice as it stands"

licences=$(sed -n 's/^License: //p' "$copyright" | awk '!seen[$0]++ { printf "%s%s", n++ ? " AND " : "", $0 }')
metainfo=$work/root/usr/share/metainfo/org.moonscope.plotter.metainfo.xml
stated=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")
[ "$stated" = "$licences" ] || fail "the AppStream file names \"$stated\", the copyright file \"$licences\""
echo "lintian_test: passed"
