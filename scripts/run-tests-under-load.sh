#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Hunts the tests that fail only now and then: runs the suite of a build again
# and again, each test in random order among the others, while stress-ng keeps
# every CPU it runs on busy, the way a shared CI machine is.
#
#   scripts/run-tests-under-load.sh [rounds] [cpus] [ctest arguments...]
#
#   rounds  how many times each test runs (default 5): ctest's
#           --repeat until-fail:<rounds>, so a test that fails stops there
#   cpus    a CPU list for taskset, such as 0,1: the suite, its X servers and
#           the load run on those CPUs only; empty or "all" (the default),
#           on every CPU
#   ctest arguments pick tests or change the jobs, such as -R kestrum_window
#           or -j30 (the default is one job per CPU)
#
# The tests run from the build in BUILD_DIR (default build/: the GCC build of
# ./test.sh quick, built first; set BUILD_DIR=build-sanitize for the
# instrumented one, after ./test.sh has built it). The log goes to
# <build>/load-runs/<date and time>.log; the failing tests' output is printed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

rounds=${1:-5}
cpus=${2:-all}
shift $(($# < 2 ? $# : 2))
build=${BUILD_DIR:-build}

if ! [[ $rounds =~ ^[1-9][0-9]*$ ]]; then
    echo "rounds must be a whole number of at least 1, not '$rounds'" >&2
    exit 2
fi
scripts/setup-debian.sh test
if [ "$cpus" = all ]; then
    pin=()
    jobs=$(nproc)
    load=(stress-ng --cpu 0)
else
    taskset -c "$cpus" true 2>/dev/null ||
        { echo "'$cpus' is not a list of this machine's CPUs such as 0,1" >&2; exit 2; }
    pin=(taskset -c "$cpus")
    jobs=$(taskset -c "$cpus" nproc)
    load=(stress-ng --cpu "$jobs" --taskset "$cpus")
fi

if [ "$build" = build ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON >/dev/null
    cmake --build build -j"$(nproc)" >/dev/null
fi
mkdir -p "$build/load-runs"
log=$build/load-runs/$(date -u +%Y%m%dT%H%M%SZ).log

"${load[@]}" --quiet &
load_pid=$!
trap 'kill "$load_pid" 2>/dev/null || true; wait "$load_pid" 2>/dev/null || true' EXIT
echo "load: ${load[*]}; each test $rounds times: ${pin[*]} ctest -j$jobs $*; log in $log"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "${pin[@]}" ctest --test-dir "$build" -j"$jobs" \
    --schedule-random --repeat until-fail:"$rounds" --output-on-failure "$@" >"$log" 2>&1 ||
    status=$?
grep -E '^[0-9]+% tests passed|^The following tests FAILED|^\s+[0-9]+ - ' "$log" || true
[ "$status" -eq 0 ] || { echo "----- failures, from $log -----"; grep -B2 -A40 -E '\*\*\*Failed|\*\*\*Exception|\*\*\*Timeout' "$log" | head -400; }
exit "$status"
