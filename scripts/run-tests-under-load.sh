#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Runs the whole test suite several times in a row while every core it runs on
# is kept busy, the way a shared CI machine is, and reports each run as passed,
# failed or hung, with the output of the tests that failed.
#
#   scripts/run-tests-under-load.sh [runs] [cpus] [ctest arguments...]
#
#   runs   how many runs in a row (default 5)
#   cpus   a CPU list for taskset, such as 0,1: the suite and its X servers
#          (one for each GUI test) run on those CPUs only, with one busy loop
#          on each of them; without it the suite runs unpinned with one busy
#          loop on every core
#   ctest arguments, such as -R kestrum_random, pick tests of the suite
#
# The tests run from the GCC build in build/ (BUILD_DIR overrides it), built
# first as ./test.sh quick builds it; a run that has not ended after
# RUN_TIMEOUT seconds (default 3600) is stopped and counted as hung. The logs
# go to <build>/load-runs/<date and time>/run-<n>.log. The busy loops are
# ended on exit, also on Ctrl+C, by the process ids recorded when they started.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

runs=${1:-5}
cpus=${2:-}
shift $(($# < 2 ? $# : 2))
build=${BUILD_DIR:-build}
run_timeout=${RUN_TIMEOUT:-3600}

if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "runs must be a whole number of at least 1, not '$runs'" >&2
    exit 2
fi

# The CPUs of a taskset list such as 0,2-3, one a line.
expand_cpu_list() {
    local part
    for part in ${1//,/ }; do
        if [[ $part =~ ^([0-9]+)-([0-9]+)$ ]]; then
            seq "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
        elif [[ $part =~ ^[0-9]+$ ]]; then
            echo "$part"
        else
            return 1
        fi
    done
}

if [ -n "$cpus" ]; then
    if ! taskset -c "$cpus" true 2>/dev/null || ! expand_cpu_list "$cpus" >/dev/null; then
        echo "'$cpus' is not a list of this machine's CPUs such as 0,1" >&2
        exit 2
    fi
    mapfile -t load_cpus < <(expand_cpu_list "$cpus")
    pin=(taskset -c "$cpus")
else
    mapfile -t load_cpus < <(seq 0 $(($(nproc) - 1)))
    pin=()
fi
jobs=${#load_cpus[@]}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

log_dir=$build/load-runs/$(date -u +%Y%m%dT%H%M%SZ)
mkdir -p "$log_dir"

load_pids=()
suite_pid=
end_load() {
    if [ -n "$suite_pid" ]; then
        kill "$suite_pid" 2>/dev/null || true
    fi
    if [ ${#load_pids[@]} -gt 0 ]; then
        kill "${load_pids[@]}" 2>/dev/null || true
        wait "${load_pids[@]}" 2>/dev/null || true
    fi
    load_pids=()
}
trap end_load EXIT
trap 'end_load; exit 130' INT
trap 'end_load; exit 143' TERM

# taskset execs the loop, so the id recorded is the loop's own.
for cpu in "${load_cpus[@]}"; do
    taskset -c "$cpu" sh -c 'while :; do :; done' &
    load_pids+=("$!")
done
echo "load: ${#load_pids[@]} busy loops on CPUs $(IFS=,; echo "${load_cpus[*]}")" \
    "(pids ${load_pids[*]}); suite ${cpus:+pinned to CPUs }${cpus:-unpinned}," \
    "ctest -j$jobs; logs in $log_dir"

failures=0
for run in $(seq 1 "$runs"); do
    log=$log_dir/run-$run.log
    start=$(date +%s)
    # In the background and waited for, so that Ctrl+C reaches the traps at once.
    timeout --kill-after=60 "$run_timeout" "${pin[@]}" \
        ctest --test-dir "$build" --output-on-failure -j"$jobs" "$@" >"$log" 2>&1 &
    suite_pid=$!
    status=0
    wait "$suite_pid" || status=$?
    suite_pid=
    seconds=$(($(date +%s) - start))
    summary=$(grep -E '^[0-9]+% tests passed' "$log" || true)

    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        verdict=HUNG
        detail="stopped after ${run_timeout} s; last test started: $(grep -E '^ *Start +[0-9]+:' "$log" | tail -1 | sed 's/^ *//')"
    elif grep -qE '\*\*\*Timeout|Test function timed out' "$log"; then
        verdict=HUNG
        detail=$summary
    elif [ "$status" -ne 0 ]; then
        verdict=FAILED
        detail=$summary
    else
        verdict=passed
        detail=$summary
    fi
    echo "run $run of $runs: $verdict in ${seconds} s — $detail"
    if [ "$verdict" != passed ]; then
        failures=$((failures + 1))
        echo "----- output of run $run ($log) -----"
        cat "$log"
        echo "----- end of run $run -----"
    else
        # The slowest tests of the run, for comparing runs.
        grep -E '^ *[0-9]+/[0-9]+ Test +#' "$log" |
            awk '{ print $(NF - 1), $0 }' | sort -rn | head -5 | cut -d' ' -f2- |
            sed 's/^ */    /'
    fi
done

end_load
echo "$((runs - failures)) of $runs runs passed under load"
[ "$failures" -eq 0 ]
