#!/usr/bin/env bash
# Sets up, builds with the tests and the benchmarks, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh test
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"
