#!/usr/bin/env bash
# The paths given to the replay tool that the system cannot look up: a link loop, a path too
# long, a folder under one the user may not enter, for the folder, the key file and the
# outputs. Each is a bad command line: status 2, one line naming the path (the folder and the
# key file quoted to their first 60 characters) and the system's reason, and no core dump. The folder that cannot be entered is tried as nobody, whom its
# permissions hold back.
# Usage: replay_paths_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
replay=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "replay_paths_test: $*" >&2; failed=1; }

source "$(dirname "$0")/as_nobody.sh"
cd "$work"
ln -s loop loop
long=$(printf 'folder/%.0s' $(seq 715))  # 5,005 characters
mkdir -p locked/inside
chmod 700 locked
printf 'a file, not a folder\n' >file

cases=(
    "--dir|loop|no folder \"loop\": Too many levels of symbolic links"
    "--dir|$long|no folder \"${long:0:60}...\": File name too long"
    "--dir|locked/inside|no folder \"locked/inside\": Permission denied"
    "--dir|file|no folder \"file\": Not a directory"
    "--dir|missing|no folder \"missing\": No such file or directory"
    "--keys-file|loop|cannot read the key file \"loop\": Too many levels of symbolic links"
    "--keys-file|$long|cannot read the key file \"${long:0:60}...\": File name too long"
    "--keys-file|locked/inside/keys|cannot read the key file \"locked/inside/keys\": Permission denied"
    "--png|loop|cannot write loop: Too many levels of symbolic links"
    "--trace|$long|cannot write $long: File name too long"
    "--screen-text|locked/inside/screen.txt|cannot write locked/inside/screen.txt: Permission denied"
)
for line in "${cases[@]}"; do
    IFS='|' read -r option path want <<<"$line"
    prefix=()
    if [[ $path == locked/* ]]; then
        if ! can_hold_back; then
            echo "replay_paths_test: $option $path: skipped, cannot run as nobody here"
            continue
        fi
        prefix=("${as_user[@]}")
    fi
    status=0
    "${prefix[@]}" "$replay" --clock "07-16-1994 15:00:00" "$option" "$path" >out.txt \
        2>err.txt || status=$?
    [ "$status" = 2 ] || fail "$option ${path:0:40}: exit status $status, not 2"
    [ "$(cat err.txt)" = "moonscope-replay: $want" ] ||
        fail "$option ${path:0:40}: said \"$(head -c 200 err.txt)\""
done
exit "$failed"
