#!/usr/bin/env bash
# The title screen through the replay tool, stopped at the offset prompt.
# $1 = moonscope, $2 = moonscope-replay, $3 = source dir.
set -euo pipefail
replay=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$replay" --clock "07-16-1994 15:00:00" --keys '' --png title.png --screen-text title.txt

# "#" stands for a cell that shows no character (a moon's mark): one byte wide while the
# rows are padded, it becomes the replay tool's mark afterwards.
row() { printf '%-80s\n' "$1"; }
{
    row ""
    row "                      M O O N S C O P E    P L O T T E R"
    row "                             f o r   J u p i t e r"
    row ""
    row ""
    row "         This program will use the time and date from your computer's"
    row ""
    row "       clock to determine and display the approximate locations of"
    row ""
    row "       Jupiter's largest moons.  A seven day forecast is shown and"
    row ""
    row "       then the current locations are displayed from two viewpoints."
    row ""
    row "       The satellites displayed are :   ##  Io"
    row ""
    row "                                        ##  Europa"
    row ""
    row "                                        ##  Ganymede"
    row ""
    row "                                        ##  Callisto"
    row ""
    row "                Enter the number of hours to add to local"
    row "              time to get Universal Time (Default -> 5) : "
    row ""
    row ""
} | sed 's/#/\xE2\x96\x92/g' >want.txt
diff want.txt title.txt

# A PNG picture of 640 x 350 pixels: the signature, then the width and height of its header.
[ "$(od -An -tx1 -N8 title.png | tr -d ' \n')" = 89504e470d0a1a0a ]
[ "$(od -An -tx1 -j16 -N8 title.png | tr -d ' \n')" = 000002800000015e ]
