#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Runs a program on an X server of its own whose screen has the given size, at
# 96 dpi: run_on_screen.sh <width>x<height> <program> [arguments...]
# Xvfb chooses a free display number itself, so several can start at once.
# (under_window_manager.sh as the program runs one under Openbox.)
set -eu
size=$1
shift
dir=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
# Xvfb writes its display number into the pipe once it takes clients: read
# as soon as it comes, or nothing if Xvfb ends first.
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp 3>"$dir/display" 2>/dev/null &
server=$!
number=$(timeout 60 head -n 1 "$dir/display" || true)
if [ -z "$number" ]; then
    echo "run_on_screen.sh: Xvfb with a ${size} screen ended or did not start within 60 s" >&2
    exit 1
fi
DISPLAY=":$number"
export DISPLAY
"$@"
