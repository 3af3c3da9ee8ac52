#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Runs a program under the window manager openbox, with its stock settings, on
# the X server in $DISPLAY (one of its own: run_on_screen.sh), as on a desktop:
# under_window_manager.sh <program> [arguments...]
# The program starts once openbox has taken the screen and runs: it has set
# _NET_SUPPORTING_WM_CHECK on the root window first, then the desktops and the
# work area, and last the list of the windows it manages (_NET_CLIENT_LIST),
# and it has answered a knock. The program learns of the window manager from
# TEST_WINDOW_MANAGER=openbox.
set -eu
dir=$(mktemp -d)
spy=
wm=
trap 'for p in $spy $wm; do kill "$p" 2>/dev/null || true; done; rm -rf "$dir"' EXIT
# Ends the script, saying why and what openbox wrote.
fail() {
    echo "under_window_manager.sh: $1" >&2
    cat "$dir/openbox.log" >&2
    exit 1
}
# xprop prints the root window's properties now and again at every change; it
# watches before openbox starts, so the change cannot be missed. (Named alone,
# a property that does not exist yet would not be watched.)
mkfifo "$dir/wm_check"
xprop -root -spy >"$dir/wm_check" &
spy=$!
# An empty settings folder of its own: no user's openbox settings apply.
XDG_CONFIG_HOME="$dir/config" openbox --sm-disable 2>"$dir/openbox.log" &
wm=$!
if ! timeout 60 grep -q -m 1 '^_NET_CLIENT_LIST(WINDOW)' <"$dir/wm_check"; then
    fail "openbox did not take the screen and start up within 60 s"
fi
kill "$spy" 2>/dev/null || true
spy=
# After _NET_CLIENT_LIST openbox still grabs its keys and reads its menus, and
# what comes meanwhile waits, read but not handled, until a later event wakes
# it: a window mapped then would get no frame until something else happened on
# the screen. So ask it something and knock until it answers: the desktop
# names, removed, are written back from its settings as soon as it handles the
# change. A knock is a change of a root property that means nothing to it (a
# change, unlike a removal, always makes an event).
#
# Before that, one harmless key (Shift) through XTEST, as the tests press
# theirs: the first key from XTEST's keyboard makes it the core keyboard, the
# server tells every client of a new key mapping, and openbox lets go of all
# its key grabs and takes them again. A key that a test presses meanwhile
# (Alt+F4) would reach the program instead of openbox. Pressed here, the switch
# is over before the program starts, and the knock below is answered only once
# openbox has handled the mapping that came before it.
xdotool key shift
names='^_NET_DESKTOP_NAMES(UTF8_STRING)'
xprop -root -remove _NET_DESKTOP_NAMES
looks=0
until xprop -root _NET_DESKTOP_NAMES | grep -q "$names"; do
    # A knock every tenth look, 60 knocks at most.
    if [ $((looks % 10)) -eq 0 ]; then
        [ "$looks" -lt 600 ] || fail "openbox did not answer 60 knocks"
        xprop -root -f _UNDER_WINDOW_MANAGER_KNOCK 32c -set _UNDER_WINDOW_MANAGER_KNOCK "$looks"
    fi
    sleep 0.1
    looks=$((looks + 1))
done
TEST_WINDOW_MANAGER=openbox "$@"
