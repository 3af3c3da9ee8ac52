#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors
#
# Every page of the setup and of the uninstaller it installs, under Wine as a
# Chinese Windows shows them, each taken as a picture and checked:
#
#   scripts/windows/installer-pages.sh <setup.exe> <out-dir> [<dpi>]
#
# In a fresh Wine prefix (wine-prefix.sh, with the faces a Chinese Windows
# gives its dialogs) at the given dpi (96 unless given: 144 is 150 %) under
# the zh_CN.UTF-8 locale (made with localedef into a temporary folder, so
# none needs installing), runs the setup and walks its
# pages with the keyboard (installer_pages.py: Esc and No on the first page
# for the box that asks whether to cancel, then Enter on each page), then the
# uninstaller the same way. Before and between, the boxes the setup and the
# uninstaller show: the refusal of an installation for all users outside
# Program Files (refused.png), the question whether to update the
# installation in the other mode (update-question.png, answered No) and, with
# Kestrum open, the setup's and the uninstaller's request to close it
# (setup-open.png, uninstall-open.png, answered Cancel), and its box that
# says a file held open was not deleted (uninstall-held-<n>.png). Writes
# <out-dir>/setup-<n>.png and uninstall-<n>.png, and fails when a page or box
# holds no Chinese glyph or shows boxes for missing ones, or when a text on
# it does not fit its control as Windows lays it out (measured in the setup's
# own process by check_installer_text_fit.exe: <name>-text-fit.txt beside
# each picture). Runs in an Xvfb server of its own unless called from one
# (SMOKE_IN_XVFB set, as by the smoke run and the screenshots).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[ $# -eq 2 ] || [ $# -eq 3 ] || { echo "usage: $0 <setup.exe> <out-dir> [<dpi>]" >&2; exit 2; }
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
mkdir -p "$2"
out=$(cd "$2" && pwd)
dpi=${3:-96}
if [ -z "${SMOKE_IN_XVFB:-}" ]; then
    exec env SMOKE_IN_XVFB=1 xvfb-run --auto-servernum \
        --server-args="-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" "$0" "$setup" "$out" "$dpi"
fi
die() { echo "installer-pages: FAIL: $*" >&2; exit 1; }
[ -f "$setup" ] || die "no setup at $setup"

work=$(mktemp -d)
rm -f "$out"/setup-*.png "$out"/uninstall-*.png "$out"/refused.png "$out"/update-question.png \
    "$out"/*-text-fit.txt
mkdir -p "$work/locale"
localedef -i zh_CN -f UTF-8 "$work/locale/zh_CN.UTF-8" 2>/dev/null ||
    [ -f "$work/locale/zh_CN.UTF-8/LC_CTYPE" ] || die "localedef could not make zh_CN.UTF-8 (Debian package locales)"
# Given to Wine's commands only: this shell's own C library does not see LOCPATH.
chinese=(env "LOCPATH=$work/locale" LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

"${chinese[@]}" "$here/wine-prefix.sh" --desktop none --dpi "$dpi" "$WINEPREFIX"

INSTALLER_TEXT_FIT=$(python3 "$here/installer_pages.py" build-probes "$work/probes") ||
    die "could not build check_installer_text_fit.exe (Debian package gcc-mingw-w64-x86-64)"
export INSTALLER_TEXT_FIT
cp "$setup" "$WINEPREFIX/drive_c/setup.exe"
status=0
# Answers a box: box <name> <key> <command...>; the command's exit code must
# not be 0 (it stopped).
box() {
    local name=$1 key=$2 code
    shift 2
    code=$("${chinese[@]}" python3 "$here/installer_pages.py" box "$out/$name.png" "$key" "$@") ||
        status=1
    if [ "$code" = 0 ]; then
        echo "installer-pages: FAIL: $* went on after $key on its box" >&2
        status=1
    fi
}
box refused Return wine 'C:\setup.exe' /AllUsers '/D=C:\users\Public\KestrumParabix'
wineserver -w
"${chinese[@]}" python3 "$here/installer_pages.py" walk "$out" setup --ask-to-cancel \
    wine 'C:\setup.exe' || status=1
wineserver -w
uninstaller=$(find "$WINEPREFIX/drive_c" -iname uninstall.exe -print -quit)
if [ -z "$uninstaller" ]; then
    die "the setup installed no uninstall.exe"
fi
box update-question n wine 'C:\setup.exe' /AllUsers
wineserver -w
kestrum=$(dirname "$uninstaller")/Kestrum.exe
"${chinese[@]}" wine "$(winepath -w "$kestrum")" >/dev/null 2>&1 &
until=$((SECONDS + ${SMOKE_DEADLINE:-60}))
until xdotool search --onlyvisible --name . >/dev/null 2>&1; do
    [ $SECONDS -lt $until ] || die "the installed Kestrum showed no window"
    sleep 0.2
done
box setup-open Escape wine 'C:\setup.exe'
box uninstall-open Escape wine "$(winepath -w "$uninstaller")" "_?=$(winepath -w "$(dirname "$uninstaller")")"
wineserver -k || true
wineserver -w
# With a file of the installation held open (hold_file_in_use.exe), the
# uninstaller's box that says it was not deleted; then all of it removed.
: >"$work/held.log"
"${chinese[@]}" wine "$(dirname "$INSTALLER_TEXT_FIT")/hold_file_in_use.exe" \
    "$(winepath -w "$(dirname "$uninstaller")/Qt6Core.dll")" >"$work/held.log" 2>&1 &
until=$((SECONDS + ${SMOKE_DEADLINE:-60}))
until grep -q '^held' "$work/held.log"; do
    [ $SECONDS -lt $until ] || die "hold_file_in_use.exe held no Qt6Core.dll"
    sleep 0.2
done
"${chinese[@]}" python3 "$here/installer_pages.py" walk "$out" uninstall-held \
    wine "$(winepath -w "$uninstaller")" "_?=$(winepath -w "$(dirname "$uninstaller")")" || status=1
wineserver -k || true
wineserver -w
"${chinese[@]}" python3 "$here/installer_pages.py" walk "$out" uninstall \
    wine "$(winepath -w "$uninstaller")" || status=1
wineserver -w
[ "$status" -eq 0 ] || die "see the pictures in $out"
echo "installer-pages: every page and box shows Chinese, every text fits; pictures in $out" >&2
