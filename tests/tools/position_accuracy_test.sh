#!/usr/bin/env bash
# The accuracy script of the README runs, and finds the program's moons where the more
# precise method puts them, to within a few pixels in the median; along Jupiter's equator,
# the frame the Earth view is drawn in, to within two.
# Usage: position_accuracy_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
replay=$(realpath "$2") source=$(realpath "$3")
table=$("$source/tools/position_accuracy.py" --replay "$replay" --moments 200)
echo "$table"
echo "$table" | awk -F'|' '
    $2 ~ /Io|Europa|Ganymede|Callisto/ {
        rows++
        limit = $3 ~ /along the equator/ ? 2 : 6
        if ($4 + 0 > limit) { print "median too far:", $0; bad = 1 }
    }
    END { if (rows != 8) { print "not four moons in two frames"; bad = 1 } exit bad }'
