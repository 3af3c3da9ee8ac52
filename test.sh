#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and
# runs every test through ctest; the GUI tests run in a private Xvfb server.
# Then builds everything again with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (leak checks on) and runs the whole suite a
# second time, the fuzz targets included.
#   ./test.sh          both runs
#   ./test.sh quick    the first run only
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
mode=${1:-full}
jobs=$(nproc)

run_tests() {
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" \
        ctest --test-dir "$1" --output-on-failure -j"$jobs"
}

scripts/setup-debian.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON
cmake --build build -j"$jobs"
run_tests build
[ "$mode" = quick ] && exit 0

CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DWARNINGS_AS_ERRORS=ON -DSANITIZERS="address;undefined" -DBUILD_FUZZERS=ON \
    -DBUILD_BENCHMARKS=OFF
cmake --build build-sanitize -j"$jobs"
run_tests build-sanitize
