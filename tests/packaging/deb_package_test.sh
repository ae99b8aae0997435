#!/usr/bin/env bash
# The Debian package that cpack makes of the build: what it holds and what it depends on.
# Usage: deb_package_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
build=$(realpath "$(dirname "$1")/..")
[ -f "$build/CPackConfig.cmake" ] || { echo "deb_package_test: no package settings in $build" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "deb_package_test: $1" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
package=$(ls "$work"/moonscope_*.deb)
dpkg-deb -c "$package" | awk '{ print $NF }' | sed 's|^\./||' >"$work/contents.txt"
for file in usr/bin/moonscope usr/bin/moonscope-replay usr/bin/moonscope-events \
    usr/share/moonscope/MOONSCOP.SL9 \
    usr/share/applications/moonscope.desktop usr/share/metainfo/org.moonscope.plotter.metainfo.xml \
    usr/share/icons/hicolor/96x96/apps/moonscope.png usr/share/icons/hicolor/192x192/apps/moonscope.png \
    usr/share/man/man1/moonscope.1.gz usr/share/man/man1/moonscope-replay.1.gz \
    usr/share/man/man1/moonscope-events.1.gz; do
    grep -qx "$file" "$work/contents.txt" || fail "the package does not hold $file"
done
depends=$(dpkg-deb -f "$package" Depends)
for library in libsdl2 libpng libical libstdc++ libc6; do
    [[ "$depends" == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done
[ "$(dpkg-deb -f "$package" Package)" = moonscope ] || fail "the package is not named moonscope"
echo "deb_package_test: passed"
