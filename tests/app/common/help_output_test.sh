#!/usr/bin/env bash
# --help and --version of both programs into an output that takes nothing: status 1 and one
# line naming standard output and the system's reason, not a silent status 0. The full device
# is one of the test's own, made in its folder; making one needs root.
# Usage: help_output_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
window=$(realpath "$1") replay=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! mknod "$work/full" c 1 7 2>/dev/null; then
    echo "help_output_test: skipped, no device node can be made here (needs root)"
    exit 0
fi
failed=0
for program in "$window" "$replay"; do
    name=$(basename "$program")
    for option in --help --version; do
        status=0
        "$program" "$option" >"$work/full" 2>"$work/err.txt" || status=$?
        [ "$status" = 1 ] || { echo "help_output_test: $name $option: status $status, not 1" >&2; failed=1; }
        want="$name: cannot write standard output: No space left on device"
        [ "$(cat "$work/err.txt")" = "$want" ] ||
            { echo "help_output_test: $name $option said \"$(cat "$work/err.txt")\"" >&2; failed=1; }
    done
done
exit "$failed"
