#!/usr/bin/env bash
# The date entry through the replay tool: a moment whose day counts, Sun angle or moons
# overflow single precision is refused as an overflow and asked for again from the month,
# after which a normal entry draws; a moment that can be computed is drawn as typed.
# Usage: date_overflow_test.sh MOONSCOPE MOONSCOPE_REPLAY SOURCE_DIR
set -euo pipefail
replay=$(realpath "$2") source=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "date_overflow_test: $1" >&2; exit 1; }
fields=(utMonth utDay utYear utHour utMinute)
normal=(7 16 1994 20 0)
run() {  # KEYS: the screen text, the trace and standard error are left in $work
    "$replay" --clock "07-16-1994 15:00:00" --dir "$source/data" --keys "\\r{wait 3}d$1" \
        --idle-polls 20 --screen-text "$work/screen.txt" --trace "$work/trace.jsonl" \
        2>"$work/stderr.txt" || fail "\"$1\" ended with status $?: $(cat "$work/stderr.txt")"
}
shows() { grep -qF -- "$1" "$work/screen.txt"; }
entry() {  # FIELD VALUE: the keys of the normal entry with one field replaced
    local keys="" k
    for k in 0 1 2 3 4; do
        if [ "${fields[k]}" = "$1" ]; then keys+="$2\\r"; else keys+="${normal[k]}\\r"; fi
    done
    printf '%s' "$keys"
}
last_pass() { tail -1 "$work/trace.jsonl"; }

# FIELD VALUE OUTCOME: "refused", or the JSON the field is drawn with.
cases=(
    "utMonth 1.1e37 refused" "utYear 9.3e35 refused" "utYear 5e33 refused"
    "utMonth 6e34 refused" "utDay 2e36 refused" "utHour 4.1e37 refused"
    "utMonth 3e38 refused" "utMonth -3e38 refused" "utDay 3e38 refused" "utDay -3e38 refused"
    "utYear 3e38 refused" "utHour 3e38 refused" "utHour -3e38 refused"
    "utYear -3e38 1585" "utMinute 3e38 3.00000001e+38" "utMinute -3e38 -3.00000001e+38"
    "utMonth 13 13" "utMinute 75 75" "utHour 1e30 1.00000002e+30" "utHour 4e37 3.99999997e+37"
)
for line in "${cases[@]}"; do
    read -r field value outcome <<<"$line"
    keys=$(entry "$field" "$value")
    if [ "$outcome" = refused ]; then
        run "$keys"
        shows "Überlauf" || fail "$field $value: no \"Überlauf\""
        shows "Korrigieren Sie die Eingabe" || fail "$field $value: no \"Korrigieren Sie die Eingabe\""
        shows "Month  (MM) :" || fail "$field $value: the month is not asked again"
        shows "Day    (DD) :" && fail "$field $value: more than the month is asked"
        # The last pass is still the main display's fourth, which read the D.
        last_pass | grep -q '^{"stepCount":4,"modeLetter":"d",' ||
            fail "$field $value: a pass was made for the refused moment: $(last_pass)"
        run "$keys$(entry utMonth 7)"
        last_pass | grep -q '"utMonth":7,"utDay":16,"utYear":1994,"utHour":20,"utMinute":0,' ||
            fail "$field $value: the entry after the refusal is not drawn: $(last_pass)"
    else
        run "$keys"
        last_pass | grep -q "\"$field\":$outcome," || fail "$field $value: not drawn: $(last_pass)"
        shows "Überlauf" && fail "$field $value: refused, though it can be computed"
    fi
    last_pass | grep -q null && fail "$field $value: a moon without a place: $(last_pass)"
    [ -s "$work/stderr.txt" ] && fail "$field $value: $(cat "$work/stderr.txt")"
done
echo "date_overflow_test: passed"
