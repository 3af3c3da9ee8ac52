#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Fails when clang-tidy, with the checks of .clang-tidy, warns about a C++
# file of the tree or one of its headers:
#   check_clang_tidy.sh <source root> <build folder with compile_commands.json> <jobs>
# Every file of ours that the build compiles is checked (not the files that
# Qt's tools generate into the build folder).
set -eu
source_root=$1
build=$2
jobs=$3
log=$build/clang-tidy.log
run-clang-tidy -quiet -p "$build" -j "$jobs" \
    "^$source_root/(common|kestrum|parabix|packaging|tests|bench|fuzz|tools)/.*\.cpp\$" \
    >"$log" 2>&1 || { cat "$log"; exit 1; }
# Without its colours (run-clang-tidy asks for them) the output reads as text.
sed 's/\x1b\[[0-9;]*m//g' "$log" >"$log.txt"
mv "$log.txt" "$log"
if grep -E ': (warning|error): ' "$log"; then
    echo "clang-tidy warns (the whole output is in $log)"
    exit 1
fi
