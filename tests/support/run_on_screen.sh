#!/bin/sh
# Runs a program on an X server of its own whose screen has the given size, at
# 96 dpi: run_on_screen.sh <width>x<height> <program> [arguments...]
# Xvfb chooses a free display number itself, so several can start at once.
# (under_window_manager.sh as the program runs one under Openbox.)
set -eu
size=$1
shift
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$number_file"' EXIT
# Waits up to 60 s for the command "$2..." to succeed; $1 names what it waits for.
wait_for() {
    what=$1
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 600 ] || ! kill -0 "$server" 2>/dev/null; then
            echo "run_on_screen.sh: $what within 60 s" >&2
            exit 1
        fi
        sleep 0.1
    done
}
wait_for "Xvfb with a ${size} screen did not start" test -s "$number_file"
DISPLAY=":$(head -n 1 "$number_file")"
export DISPLAY
"$@"
