#!/bin/sh
# Runs a program on an X server of its own whose screen has the given size, at
# 96 dpi: run_on_screen.sh <width>x<height> <program> [arguments...]
# Xvfb chooses a free display number itself, so several can start at once.
set -eu
size=$1
shift
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$number_file"' EXIT
tries=0
while [ ! -s "$number_file" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "run_on_screen.sh: Xvfb with a ${size} screen did not start within 60 s" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=":$(head -n 1 "$number_file")" "$@"
