# Sourced by the comparisons with the reference searches (compare.sh here and in
# ../mutual_reference/), with program, positions, from, to and theory set: installs
# astronomy-engine when theory names it, makes $work (removed at the end), sets days to the
# span's length and writes $work/positions.csv, the ephemeris' own positions and TT - UT.
# The one npm folder of astronomy-engine:
npm_folder=$(dirname "${BASH_SOURCE[0]}")/../../tests/ephemeris/reference
if [ -n "$theory" ] && [ ! "$npm_folder/node_modules" -nt "$npm_folder/package-lock.json" ]; then
    (cd "$npm_folder" && npm ci --no-audit --no-fund --loglevel=error)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jd() { awk -v s="$(date -ud "$1" +%s)" -v d="$2" 'BEGIN { printf "%.6f", s / 86400 + 2440587.5 + d }'; }
days=$((($(date -ud "$to" +%s) - $(date -ud "$from" +%s)) / 86400))
# Two days more each side than the span, on a half-hour grid of TT.
"$positions" "$(jd "$from" -2)" "$(jd "$to" 2)" 0.0208333333333333 >"$work/positions.csv"
