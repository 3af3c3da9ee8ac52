#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Installs what is missing, builds everything with warnings as errors, and
# runs every test through ctest; each GUI test starts an Xvfb server of its
# own, so ctest runs them side by side.
# Then builds everything again with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (leak checks on) and runs the whole suite a
# second time, the fuzz targets included.
#   ./test.sh          both runs
#   ./test.sh quick    the first run only
#   ./test.sh windows  Windows: the programs, zip and setup (scripts/build-windows.sh),
#                      the tests cross-built and run under Wine in Xvfb
#                      (build-windows-tests/, all but those labelled linux_only),
#                      then the smoke run of the zip and the setup
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
mode=${1:-full}
jobs=$(nproc)

# Without the desktop's display: no test may reach it.
run_tests() {
    env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir "$1" --output-on-failure -j"$jobs"
}

if [ "$mode" = windows ]; then
    scripts/build-windows.sh
    qt_prefix=$(scripts/windows/build-qt-mingw.sh | tail -n1)
    # -O2 as on Linux: at -O3 MinGW's GCC 12 gives a false -Wrestrict in libstdc++.
    cmake -S . -B build-windows-tests -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DQT_MINGW_PREFIX="$qt_prefix" \
        -DWARNINGS_AS_ERRORS=ON -DBUILD_BENCHMARKS=OFF
    cmake --build build-windows-tests -j"$jobs"
    # The Wine prefixes are made on the X server the tests then run on; the
    # prefixes' Wine processes end with it.
    xvfb-run --auto-servernum --server-args="-screen 0 1600x1200x24 -dpi 96 -nolisten tcp" \
        tests/support/run_windows_tests.sh build-windows-tests "$jobs"
    scripts/windows/smoke-test.sh
    exit 0
fi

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
