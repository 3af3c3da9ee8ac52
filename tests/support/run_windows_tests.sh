#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Runs the Windows build's tests under Wine, on the X server in $DISPLAY
# (./test.sh windows starts Xvfb for it):
#
#   tests/support/run_windows_tests.sh <build folder> [jobs] [ctest arguments...]
#
# Makes the build's Wine prefixes afresh with scripts/windows/wine-prefix.sh:
# <build>/wine-prefix at 100 % (96 dpi), and <build>/wine-prefix-125, -150,
# -175 and -200 at Windows' 125, 150, 175 and 200 % scaling (120, 144, 168
# and 192 dpi), each with a 1280 × 1024 virtual desktop, and
# <build>/wine-prefix-<screen> with a desktop of each screen of the window-fit
# table (<build>/window_fit_screens.txt, which CMake writes from
# tests/support/window_fit_table.csv); then runs every test but those labelled
# linux_only, and ends the prefixes' Wine processes.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:?usage: $0 <build folder> [jobs] [ctest arguments...]}" && pwd)
jobs=${2:-$(nproc)}
shift $(($# < 2 ? $# : 2))

# The prefix of most tests, those at Windows' scalings, and one for each
# screen of the window-fit tests (which scale with QT_SCALE_FACTOR).
prefixes=("$build/wine-prefix" "$build/wine-prefix-125" "$build/wine-prefix-150"
    "$build/wine-prefix-175" "$build/wine-prefix-200")
dpis=(96 120 144 168 192)
desktops=(1280x1024 1280x1024 1280x1024 1280x1024 1280x1024)
# The 1024 × 768 desktop once more at 150 % (144 dpi), where Kestrum's main
# window scrolls.
prefixes+=("$build/wine-prefix-1024x768-150")
dpis+=(144)
desktops+=(1024x768)
mapfile -t fit_screens <"$build/window_fit_screens.txt"
for screen in "${fit_screens[@]}"; do
    prefixes+=("$build/wine-prefix-$screen")
    dpis+=(96)
    desktops+=("$screen")
done
end_wine() {
    for prefix in "${prefixes[@]}"; do
        [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    done
}
trap end_wine EXIT

# Each prefix has a Wine server of its own: they are made side by side.
makers=()
for i in "${!prefixes[@]}"; do
    "$repo/scripts/windows/wine-prefix.sh" --desktop "${desktops[$i]}" --dpi "${dpis[$i]}" \
        "${prefixes[$i]}" &
    makers+=($!)
done
for maker in "${makers[@]}"; do
    wait "$maker" || { echo "run_windows_tests.sh: a Wine prefix was not made" >&2; exit 1; }
done
ctest --test-dir "$build" -LE linux_only --output-on-failure -j"$jobs" "$@"
