#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Screenshots of both programs under Wine, from the zip, on a Wine virtual
# desktop (so the windows have Wine's frames and title bars) at 100 % and at
# 200 % Windows scaling (LogPixels 96 and 192):
#
#   scripts/windows/screenshots.sh [build-windows-folder]
#
# writes <folder>/screenshots/wine_<program>_<percent>.png, and the pages of
# the setup and its uninstaller (installer-pages.sh: setup-<n>.png,
# uninstall-<n>.png). Each picture of a program is
# taken once the program's window has been drawn on the desktop and two
# captures in a row agree; every wait has one deadline (SMOKE_DEADLINE
# seconds, default 60).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
out=$(cd "${1:-$repo/build-windows}" && pwd)
if [ -z "${SMOKE_IN_XVFB:-}" ]; then
    exec env SMOKE_IN_XVFB=1 xvfb-run --auto-servernum \
        --server-args="-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" "$0" "$out"
fi
deadline=${SMOKE_DEADLINE:-60}
die() { echo "screenshots: FAIL: $*" >&2; exit 1; }

# shellcheck source=/dev/null
. "$out/build/packaging/windows/package.env"
base=$PACKAGE_NAME-$PACKAGE_VERSION-win64
shots=$out/screenshots
mkdir -p "$shots"
export WINEDEBUG=fixme-all WINEDLLOVERRIDES="mscoree,mshtml="

for dpi in 96 192; do
    percent=$((dpi * 100 / 96))
    export WINEPREFIX=$out/screenshots-prefix-$percent
    "$here/wine-prefix.sh" --desktop 1280x1024 --dpi "$dpi" "$WINEPREFIX"
    unzip -q -o "$out/$base.zip" -d "$WINEPREFIX/drive_c"
    for program in $PACKAGE_PROGRAMS; do
        wine "C:\\$base\\$program.exe" >"$shots/wine_${program}_$percent.log" 2>&1 &
        pid=$!
        until=$((SECONDS + deadline))
        desktop=""
        while [ -z "$desktop" ] && [ $SECONDS -lt $until ]; do
            desktop=$(xdotool search --onlyvisible --name 'Wine desktop' 2>/dev/null | head -n1 || true)
            [ -n "$desktop" ] || sleep 0.2
        done
        [ -n "$desktop" ] || die "no Wine desktop window within $deadline s"
        # The program's window covers a good part of the empty desktop, and
        # stays the same over two captures.
        previous="" shown=""
        while [ $SECONDS -lt $until ]; do
            line=$(python3 "$here/window_pixels.py" ink "$desktop" 0 0 1279 1023)
            pixels=${line#pixels=}
            pixels=${pixels%% *}
            if [ "$pixels" -gt 40000 ] && [ "$line" = "$previous" ]; then
                shown=yes
                break
            fi
            previous=$line
            sleep 0.5
        done
        [ -n "$shown" ] || die "$program at $percent %: its window was not drawn within $deadline s"
        python3 "$here/window_pixels.py" png "$desktop" "$shots/wine_${program}_$percent.png"
        echo "screenshots: $shots/wine_${program}_$percent.png" >&2
        wineserver -k || true
        wait "$pid" || true
    done
done
# Every page of the setup and of its uninstaller, in Chinese.
"$here/installer-pages.sh" "$out/$base-setup.exe" "$shots"
