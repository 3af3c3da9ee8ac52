#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# What a program writes into the user's home, as its manual page and the
# README say: runs GUI tests of the program (which drive its real windows,
# saving where a test saves), each on a screen of its own, under one fresh,
# empty HOME, with the XDG folders unset so that they default into it, and
# compares the files left there with the list given, one path relative to
# HOME per argument after "--" (none: the program writes nothing there).
#   check_written_files.sh <scratch folder> <run_on_screen.sh> <test program>... -- [<file>...]
set -euo pipefail
scratch=$1
run_on_screen=$2
shift 2
programs=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    programs+=("$1")
    shift
done
[ $# -gt 0 ] && [ ${#programs[@]} -gt 0 ] ||
    { echo "usage: $0 <scratch folder> <run_on_screen.sh> <test program>... -- [<file>...]" >&2; exit 2; }
shift
rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/tmp"
# The test's own files (what it saves, its temporary folders) go to TMPDIR,
# outside HOME.
for program in "${programs[@]}"; do
    env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME \
        -u XDG_PICTURES_DIR HOME="$scratch/home" TMPDIR="$scratch/tmp" \
        "$run_on_screen" 1280x1024 "$program"
done
expected=$(printf '%s\n' "$@" | sed '/^$/d' | LC_ALL=C sort)
written=$(cd "$scratch/home" && find . -type f -printf '%P\n' | LC_ALL=C sort)
echo "written under HOME: ${written:-nothing}"
if [ "$written" != "$expected" ]; then
    echo "FAIL: the files written under HOME are not those documented:" >&2
    diff <(printf '%s\n' "$expected" | sed '/^$/d') <(printf '%s\n' "$written" | sed '/^$/d') >&2 || true
    exit 1
fi
