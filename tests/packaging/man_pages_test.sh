#!/usr/bin/env bash
# Every installed program has its manual page, compressed, and each page renders cleanly in
# a UTF-8 and in a plain ASCII locale (no groff warning, no ??? for a character it could not
# show), gives man's index its whatis line, and names every option its program's --help lists.
# Usage: man_pages_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
build=$(realpath "$(dirname "$1")/..")
[ -f "$build/CMakeCache.txt" ] || { echo "man_pages_test: no build folder above $1" >&2; exit 1; }
for tool in man lexgrog; do
    command -v "$tool" >/dev/null || { echo "man_pages_test: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "man_pages_test: $1" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
programs=("$prefix"/bin/*)
[ ${#programs[@]} -ge 2 ] || fail "fewer programs installed than moonscope and moonscope-replay"
for path in "${programs[@]}"; do
    program=$(basename "$path")
    page=$prefix/share/man/man1/$program.1.gz
    [ -s "$page" ] || fail "$program has no compressed manual page"
    for locale in C.UTF-8 C; do
        LC_ALL=$locale MANPAGER=cat MANWIDTH=80 man --warnings -l "$page" >"$work/page.txt" \
            2>"$work/man.err" || fail "man -l did not render the page of $program in $locale"
        [ ! -s "$work/man.err" ] || { cat "$work/man.err" >&2; fail "the page of $program warns in $locale"; }
        ! grep -q '???' "$work/page.txt" || fail "the page of $program shows ??? in $locale"
    done
    whatis=$(lexgrog "$page") || fail "lexgrog finds no whatis line in the page of $program"
    [[ "$whatis" == *"\"$program - "* ]] || fail "the whatis line of $program does not name it: $whatis"
    # The rendered page, in UTF-8, against the options the program itself lists.
    LC_ALL=C.UTF-8 MANPAGER=cat MANWIDTH=1000 man -l "$page" >"$work/page.txt"
    "$path" --help | grep -oE '^ +--[a-z][a-z-]*' | tr -d ' ' >"$work/options.txt"
    [ -s "$work/options.txt" ] || fail "$program --help lists no option"
    while read -r option; do
        grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" "$work/page.txt" ||
            fail "the page of $program does not name its option $option"
    done <"$work/options.txt"
done
echo "man_pages_test: passed"
