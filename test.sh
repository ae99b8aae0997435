#!/usr/bin/env bash
# Sets up, builds with the tests and the benchmarks, builds the web page (for the browser
# test), and runs the whole test suite; then builds the tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them there too; last, each fuzz target for 20 seconds.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh test
cmake --build build -j "$(nproc)"
./web.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Release -DMOONSCOPE_TESTS=ON -DMOONSCOPE_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$(nproc)"
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
tools/fuzz.sh 20
