#!/usr/bin/env bash
# Builds the libFuzzer targets with Debian's clang in build-fuzz/ (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each for SECONDS on its seeds (fuzz/seeds/) and on
# what earlier runs kept (build-fuzz/corpus/). A crash, a leak or a hang leaves its input in
# build-fuzz/ and ends this script with status 1; make that input a fixture of the normal
# tests first, then mend the fault.
# Usage: tools/fuzz.sh [SECONDS]   (default 20 for each target; ./test.sh runs it so)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
targets=(impact_file key_script session)

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DMOONSCOPE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/%/_fuzz}" >/dev/null
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    # A session runs for milliseconds; one of ten seconds is a hang.
    if ! build-fuzz/fuzz/${target}_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix=build-fuzz/"$target"- -print_final_stats=1 "$corpus" "fuzz/seeds/$target" \
        >"build-fuzz/$target.log" 2>&1; then
        tail -40 "build-fuzz/$target.log" >&2
        echo "fuzz: $target failed; its input is in build-fuzz/$target-*" >&2
        exit 1
    fi
    echo "fuzz: $target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$target.log" |
        grep -o '[0-9]*$') runs in ${seconds} s, no fault"
done
