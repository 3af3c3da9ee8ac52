#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Runs the Windows deliverables under Wine as a user would, from outside:
#
#   scripts/windows/smoke-test.sh [build-windows-folder]
#
# 1. Unzips the zip into a fresh Wine prefix and checks the version record,
#    icon and manifest linked into each program, the setup's manifest, and
#    that licenses/README.txt names every program and DLL shipped.
# 2. Starts each unzipped program: its
#    window must appear with its caption (Kestrum's with its photograph,
#    which needs the JPEG plugin), a click must do what it should
#    (Kestrum's "验证1" with 100 typed fills the results list; Parabix's
#    "函数图象" with a=1, b=0, c=-4 draws the axes across the surface; then
#    its 保存图象… opens Wine's save dialog, which must show Chinese and no
#    boxes), and Wine must report no missing DLL.
# 3. Installs with the setup silently (/S), for all users (/AllUsers) and for
#    the current user (no option: the default), starts each installed program from
#    its Start-menu shortcut, uninstalls with the QuietUninstallString the
#    installer registered (its publisher the Chinese one), and checks that no
#    file, shortcut or registry key is left behind. Then what the setup
#    refuses or asks: an installation for all users into a folder every user
#    may write (/D=C:\users\Public\...) is
#    refused, silently with a non-zero code and otherwise with a Chinese
#    message, and changes nothing; with Kestrum open, the setup and the
#    uninstaller ask to close it (their box must show Chinese; Esc cancels)
#    and, like /S, stop with a non-zero code changing nothing; a setup for all
#    users over an installation for the current user asks whether to update
#    that one: No changes nothing, Yes (and /S) updates it; an uninstaller
#    that cannot delete a file (hold_file_in_use.exe holds it open) says so,
#    fails under /S and keeps the entry, and the registered command removes
#    the rest once the file is free. Every text of the boxes and pages met
#    here must fit its control (check_installer_text_fit.exe).
# 4. Walks every page of the setup and of its uninstaller under a Chinese
#    locale with the keyboard (installer-pages.sh), at 96 and at 144 dpi, and
#    the boxes they show: each must show Chinese, no boxes for missing
#    glyphs, and every text whole in its control.
# Runs in its own Xvfb server (xvfb-run). Every wait has one deadline
# (SMOKE_DEADLINE seconds, default 60) and fails naming what it waited for.
# Logs and screenshots go to <build-windows-folder>/smoke/.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
out=$(cd "${1:-$repo/build-windows}" && pwd)
if [ -z "${SMOKE_IN_XVFB:-}" ]; then
    exec env SMOKE_IN_XVFB=1 xvfb-run --auto-servernum \
        --server-args="-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" "$0" "$out"
fi

deadline=${SMOKE_DEADLINE:-60}
failures=0
say() { echo "smoke-test: $*" >&2; }
fail() { echo "smoke-test: FAIL: $*" >&2; failures=$((failures + 1)); }
die() { echo "smoke-test: FAIL: $*" >&2; exit 1; }

# shellcheck source=/dev/null
. "$out/build/packaging/windows/package.env"
base=$PACKAGE_NAME-$PACKAGE_VERSION-win64
zip=$out/$base.zip
setup=$out/$base-setup.exe
[ -f "$zip" ] && [ -f "$setup" ] || die "no $base.zip or $base-setup.exe in $out: run scripts/build-windows.sh"
work=$out/smoke
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/prefix WINEDEBUG=fixme-all WINEDLLOVERRIDES="mscoree,mshtml="

caption() { # the main window's caption, from its form
    local form
    case "$1" in
    Kestrum) form=$repo/kestrum/windows/form1.ui ;;
    Parabix) form=$repo/parabix/windows/form1.ui ;;
    esac
    tr -d '\n' <"$form" | sed -n 's|.*<property name="windowTitle">[[:space:]]*<string>\([^<]*\)</string>.*|\1|p' |
        head -n1
}

# Waits for a shown top-level window with exactly this caption; prints its id.
wait_for_window() {
    local title=$1 until=$((SECONDS + deadline)) id
    while [ $SECONDS -lt $until ]; do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    return 1
}

# Waits until the rectangle of the window holds ink that the test accepts:
# wait_for_ink <window> <left> <top> <right> <bottom> <what> <condition on
# pixels, longest_row, longest_column>; prints the last measurement.
wait_for_ink() {
    local window=$1 left=$2 top=$3 right=$4 bottom=$5 what=$6 condition=$7
    # shellcheck disable=SC2034 # set and read through eval
    local until=$((SECONDS + deadline)) line pixels longest_row longest_column
    while [ $SECONDS -lt $until ]; do
        line=$(python3 "$here/window_pixels.py" ink "$window" "$left" "$top" "$right" "$bottom")
        eval "${line// /; }"
        if eval "$condition"; then
            echo "$line"
            return 0
        fi
        sleep 0.2
    done
    fail "waited ${deadline} s for $what; last seen: $line"
    return 1
}

ink_now() {
    python3 "$here/window_pixels.py" ink "$@"
}

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
type_into() { # click an entry box and type into it
    click "$1" "$2" "$3"
    xdotool type --delay 30 -- "$4"
}

# Kestrum: "100" into the entry box, "验证1": the results list shows lines.
# The form's controls sit below the menu bar (about 20 pixels at 100 %): the
# clicks aim at the middle of the box and the button for any bar of 5 to 35
# pixels, and the rectangle looked at lies inside the results list's borders
# (one line high: rows 376 to 408 below the bar, the borders on the first and
# the last) for a bar of 16 to 25; it must be empty before the click.
exercise_Kestrum() {
    local window=$1 before
    # The photograph (a JPEG, shown only when the JPEG plugin loads) fills
    # most of its frame, 416 to 593 below the bar.
    wait_for_ink "$window" 50 445 300 600 "Kestrum's photograph (the JPEG plugin)" \
        '[ "$pixels" -ge 20000 ]' >/dev/null || return 1
    before=$(ink_now "$window" 50 402 390 423)
    case "$before" in
    pixels=0\ *) ;;
    *) fail "Kestrum's results list is not empty at start: $before"; return 1 ;;
    esac
    type_into "$window" 100 364 100
    click "$window" 300 364
    wait_for_ink "$window" 50 402 390 423 "Kestrum's results list to show a line after 验证1" \
        '[ "$pixels" -ge 150 ] && [ "$longest_row" -ge 10 ]' >/dev/null
}

# Parabix: a=1, b=0, c=-4, "函数图象": both axes cross the whole surface.
exercise_Parabix() {
    local window=$1 before
    before=$(ink_now "$window" 131 11 326 206)
    case "$before" in *longest_row=1[5-9][0-9]* | *longest_row=[2-9][0-9][0-9]*)
        fail "Parabix's surface shows an axis before 函数图象: $before"; return 1 ;;
    esac
    type_into "$window" 72 65 1
    type_into "$window" 72 97 0
    type_into "$window" 72 129 -4
    click "$window" 72 164
    wait_for_ink "$window" 131 11 326 206 "Parabix to draw the axes after 函数图象" \
        '[ "$longest_row" -ge 180 ] && [ "$longest_column" -ge 180 ]' >/dev/null || return 1
    save_dialog_reads_chinese "$window"
}

# Parabix's 保存图象… (a right click on the surface, the menu's second item)
# opens Windows' own save dialog, here Wine's: it must show Chinese and no
# boxes for missing glyphs. Esc closes it without saving.
save_dialog_reads_chinese() {
    local window=$1 shown until dialog
    shown=$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l)
    xdotool mousemove --window "$window" 228 108 click 3
    until=$((SECONDS + deadline))
    while [ "$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l)" -le "$shown" ]; do
        [ $SECONDS -lt $until ] || { fail "no context menu on Parabix's surface within ${deadline} s"; return 1; }
        sleep 0.2
    done
    xdotool key Down Down Return
    if ! dialog=$(wait_for_window 保存图象); then
        fail "no save dialog \"保存图象\" within ${deadline} s of 保存图象…"
        return 1
    fi
    # The dialog fills its folder's list after it shows: looked at once its
    # picture stands still.
    python3 "$here/installer_pages.py" window "$dialog" "$work/save-dialog.png" ||
        fail "Wine's save dialog shows boxes or no Chinese (see $work/save-dialog.png)"
    xdotool windowfocus --sync "$dialog" key Escape
    until=$((SECONDS + deadline))
    while xdotool search --onlyvisible --name '^保存图象$' >/dev/null 2>&1; do
        [ $SECONDS -lt $until ] || { fail "the save dialog did not close on Esc"; return 1; }
        sleep 0.2
    done
}

# Starts a program (the Windows command given), finds its window, exercises
# it, ends it, and checks Wine's log for DLLs that could not be loaded.
run_program() {
    local program=$1 label=$2 title window log=$work/$2.log
    shift 2
    title=$(caption "$program")
    [ -n "$title" ] || die "no caption found for $program"
    wine "$@" >"$log" 2>&1 &
    local pid=$!
    if window=$(wait_for_window "$title"); then
        say "$label: window \"$title\" is shown"
        "exercise_$program" "$window" && say "$label: the click did what it should"
        python3 "$here/window_pixels.py" png "$window" "$work/$label.png"
    else
        fail "$label: no window \"$title\" within ${deadline} s"
    fi
    # -k only asks the prefix's wine server to end; -w waits until it has, so
    # that the next program starts a server of its own instead of meeting the
    # one that is ending.
    wineserver -k || true
    wineserver -w
    wait "$pid" 2>/dev/null || true
    if grep -E 'err:module|not found|could not load' "$log" >&2; then
        fail "$label: Wine could not load everything (see $log)"
    fi
}

# 1. What the zip holds: the programs' and the setup's resources, and the
# licences.
"$here/wine-prefix.sh" --desktop none "$WINEPREFIX"
drive_c=$WINEPREFIX/drive_c
unzip -q "$zip" -d "$drive_c"
for program in $PACKAGE_PROGRAMS; do
    "$repo/tests/packaging/check_windows_program_resources.py" \
        "$drive_c/$base/$program.exe" "$program" "$PACKAGE_VERSION" >&2 ||
        fail "$program.exe: version record, icon or manifest"
done
"$repo/tests/packaging/check_windows_program_resources.py" --setup "$setup" >&2 ||
    fail "$base-setup.exe: manifest"
"$repo/tests/packaging/check_windows_notices.sh" "$drive_c/$base" >&2 || fail "the licences in the zip"

# 2. The zip's programs.
for program in $PACKAGE_PROGRAMS; do
    [ -f "$drive_c/$base/$program.exe" ] || { fail "the zip holds no $base/$program.exe"; continue; }
    run_program "$program" "zip-$program" "C:\\$base\\$program.exe"
done
rm -rf "${drive_c:?}/$base"

# 3. The setup, in both modes, then its uninstaller.
snapshot() { # every file of the prefix but the temporary ones, and the registry keys
    (cd "$drive_c" && find . -path './users/*/Temp' -prune -o -path './windows' -prune -o -print | sort)
    grep -h '^\[' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | sed 's/\] [0-9]*$/]/' | sort
}
reg_value() { # reg_value <key> <name>: the value's data, from Wine's reg
    { wine reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
uninstall_key="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$INSTALLER_ID"
quiet_uninstall() { # quiet_uninstall <root>: runs the QuietUninstallString registered there
    local quiet uninstaller arguments
    quiet=$(reg_value "$1\\$uninstall_key" QuietUninstallString)
    uninstaller=${quiet#\"}
    uninstaller=${uninstaller%%\"*}
    read -r -a arguments <<<"${quiet#\"$uninstaller\"}"
    wine "$uninstaller" "${arguments[@]}"
}
for mode in AllUsers CurrentUser; do
    case $mode in
    AllUsers) root=HKLM; flags=(/S /AllUsers); menu="ProgramData/Microsoft/Windows/Start Menu/Programs" ;;
    CurrentUser) root=HKCU; flags=(/S); menu="users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" ;;
    esac
    wineserver -w
    snapshot >"$work/before-$mode.txt"
    cp "$setup" "$drive_c/setup.exe"
    wine 'C:\setup.exe' "${flags[@]}" >"$work/setup-$mode.log" 2>&1 || fail "setup /S ($mode) failed"
    wineserver -w
    rm -f "$drive_c/setup.exe"
    location=$(reg_value "$root\\$uninstall_key" InstallLocation)
    [ -n "$location" ] || { fail "$mode: setup registered no $root\\$uninstall_key"; continue; }
    say "$mode: installed into $location"
    for name in DisplayName DisplayIcon DisplayVersion Publisher UninstallString QuietUninstallString; do
        value=$(reg_value "$root\\$uninstall_key" "$name")
        [ -n "$value" ] || fail "$mode: the uninstall key has no $name"
    done
    [ "$(reg_value "$root\\$uninstall_key" DisplayVersion)" = "$PACKAGE_VERSION" ] ||
        fail "$mode: DisplayVersion is not $PACKAGE_VERSION"
    # The entry runs the installed uninstaller where it lies (for all users in
    # Program Files, which only administrators may write), never a copy.
    case $mode in
    AllUsers) [[ "$location" == 'C:\Program Files\'* ]] ||
        fail "AllUsers: installed outside C:\Program Files: $location" ;;
    esac
    for name in UninstallString QuietUninstallString; do
        command=$(reg_value "$root\\$uninstall_key" "$name")
        [[ "$command" == "\"$location\\uninstall.exe\" /$mode"* ]] ||
            fail "$mode: $name runs no \"$location\\uninstall.exe\": $command"
    done
    # Read from an export (UTF-16): reg query prints Chinese as "?" here.
    wine reg export "$root\\$uninstall_key" "$(winepath -w "$work/uninstall-key.reg")" /y >/dev/null 2>&1
    publisher=$(iconv -f UTF-16 -t UTF-8 "$work/uninstall-key.reg" | tr -d '\r' |
        sed -n 's/^"Publisher"="\(.*\)"$/\1/p')
    [ "$publisher" = "$INSTALLER_PUBLISHER" ] ||
        fail "$mode: the publisher is \"$publisher\", not \"$INSTALLER_PUBLISHER\""
    for program in $PACKAGE_PROGRAMS; do
        title=$(sed -n "s/^Name\\[zh_CN\\]=//p" "$repo/packaging/linux/${program,,}.desktop.in")
        link="$drive_c/$menu/$title.lnk"
        if [ ! -f "$link" ]; then
            fail "$mode: no Start-menu shortcut $title.lnk"
            continue
        fi
        run_program "$program" "setup-$mode-$program" start /wait "C:\\${menu//\//\\}\\$title.lnk"
    done
    quiet_uninstall "$root" >"$work/uninstall-$mode.log" 2>&1 || fail "$mode: uninstall failed"
    wineserver -w
    snapshot >"$work/after-$mode.txt"
    if ! diff "$work/before-$mode.txt" "$work/after-$mode.txt" >"$work/left-$mode.txt"; then
        fail "$mode: the uninstaller left this behind (< before, > after):"
        cat "$work/left-$mode.txt" >&2
    else
        say "$mode: uninstalled, nothing left behind"
    fi
done

# What the setup refuses, and what it and the uninstaller do while a program
# is open. Each run's exit code is checked, and the prefix before and after.
install_log() { wine 'C:\setup.exe' "$@" >>"$work/refusals.log" 2>&1; }
# Runs a command whose first window is a box (installer_pages.py box): the
# box must show Chinese, no boxes, and every text whole; answers it with the
# key and returns the command's exit status.
answer_box() {
    local picture=$1 key=$2 code
    shift 2
    code=$(python3 "$here/installer_pages.py" box "$picture" "$key" "$@" 2>>"$work/refusals.log") ||
        fail "the box of '$*' shows boxes, no Chinese or a cut text (see $picture and $work/refusals.log)"
    return "${code:-1}"
}
# The helpers that measure each page's texts (every walk and box from here
# on) and hold a file open.
probes=$work/probes
INSTALLER_TEXT_FIT=$(python3 "$here/installer_pages.py" build-probes "$probes") ||
    die "could not build the helpers of tests/packaging (Debian package gcc-mingw-w64-x86-64)"
export INSTALLER_TEXT_FIT
cp "$setup" "$drive_c/setup.exe"

# For all users only into Program Files: C:\users\Public is every user's.
wineserver -w
snapshot >"$work/before-refused.txt"
public='/D=C:\users\Public\KestrumParabix'
if install_log /S /AllUsers "$public"; then
    fail "setup /S /AllUsers into C:\users\Public succeeded"
fi
python3 "$here/installer_pages.py" walk "$work/refused" refused \
    wine 'C:\setup.exe' /AllUsers "$public" ||
    fail "the refusal of C:\users\Public for all users shows no Chinese message (see $work/refused)"
wineserver -w
snapshot >"$work/after-refused.txt"
if diff "$work/before-refused.txt" "$work/after-refused.txt" >&2; then
    say "an installation for all users into C:\users\Public is refused, nothing changed"
else
    fail "the refused installation into C:\users\Public changed the prefix (< before, > after)"
fi

# With Kestrum open: the setup over its installation and the uninstaller stop.
install_log /S || fail "setup /S for the current user failed"
wineserver -w
location=$(reg_value "HKCU\\$uninstall_key" InstallLocation)
installed=$(winepath -u "$location" 2>/dev/null)
title=$(caption Kestrum)
wine "$location\Kestrum.exe" >"$work/open-Kestrum.log" 2>&1 &
if wait_for_window "$title" >/dev/null; then
    (cd "$installed" && find . -type f -exec md5sum {} + | sort) >"$work/open-before.txt"
    install_log /S && fail "setup /S over an open Kestrum succeeded"
    # The uninstaller run in place (_?=), so that its exit code is its own:
    # started otherwise, it copies itself away and ends at once with 0.
    wine "$location\uninstall.exe" /CurrentUser /S "_?=$location" >>"$work/refusals.log" 2>&1 &&
        fail "uninstall /S with Kestrum open succeeded"
    answer_box "$work/setup-open.png" Escape wine 'C:\setup.exe' /CurrentUser &&
        fail "the setup with Kestrum open went on after 取消"
    answer_box "$work/uninstall-open.png" Escape wine "$location\uninstall.exe" /CurrentUser "_?=$location" &&
        fail "the uninstaller with Kestrum open went on after 取消"
    (cd "$installed" && find . -type f -exec md5sum {} + | sort) >"$work/open-after.txt"
    diff "$work/open-before.txt" "$work/open-after.txt" >&2 ||
        fail "with Kestrum open, the installation's files changed (< before, > after)"
    [ -n "$(reg_value "HKCU\\$uninstall_key" InstallLocation)" ] ||
        fail "with Kestrum open, the uninstaller removed the installation's entry"
else
    fail "the installed Kestrum showed no window \"$title\" within ${deadline} s"
fi
wineserver -k || true
wineserver -w

# A setup for all users over this installation for the current user asks
# whether to update that one: 否 changes nothing; 是 (Enter, then each page
# with Enter) updates it in its folder, as /S does: still one installation,
# for the current user.
one_installation() { # <what did it>
    [ -z "$(reg_value "HKLM\\$uninstall_key" InstallLocation)" ] ||
        fail "$1 made a second installation beside the one for the current user"
    [ "$(reg_value "HKCU\\$uninstall_key" InstallLocation)" = "$location" ] ||
        fail "$1 did not keep the installation for the current user in $location"
}
snapshot >"$work/before-update.txt"
answer_box "$work/update-no.png" n wine 'C:\setup.exe' /AllUsers &&
    fail "the setup for all users went on after 否 to updating the installation for the current user"
wineserver -w
snapshot >"$work/after-update-no.txt"
diff "$work/before-update.txt" "$work/after-update-no.txt" >&2 ||
    fail "否 to updating the installation for the current user changed the prefix (< before, > after)"
# A file taken away from the installation is there again after the update.
rm -f "$installed/Parabix.exe"
# (The pages' glyphs are checked under a Chinese locale by installer-pages.sh.)
python3 "$here/installer_pages.py" walk "$work/update" update --fit-only wine 'C:\setup.exe' /AllUsers \
    2>>"$work/refusals.log" || fail "a text of the update's pages is cut (see $work/update, $work/refusals.log)"
wineserver -w
grep -q "已经仅为当前用户安装" "$work/update/update-1-text-fit.txt" 2>/dev/null ||
    fail "the setup for all users did not first ask whether to update the installation for the current user (see $work/update)"
[ -f "$installed/Parabix.exe" ] || fail "是 did not update the installation for the current user"
one_installation "是 to the update"
install_log /S /AllUsers || fail "setup /S /AllUsers over an installation for the current user failed"
wineserver -w
one_installation "setup /S /AllUsers"

# An uninstaller that cannot delete a file (held open sharing nothing, as a
# running program holds its DLLs) says so, /S with exit code 2, and keeps
# the installation's entry, to be removed again once the file is free.
held=$installed/Qt6Core.dll
: >"$work/held.log"
wine "$probes/hold_file_in_use.exe" "$(winepath -w "$held")" >"$work/held.log" 2>&1 &
until=$((SECONDS + deadline))
until grep -q '^held' "$work/held.log"; do
    [ $SECONDS -lt $until ] || die "hold_file_in_use.exe did not hold $held within ${deadline} s"
    sleep 0.2
done
wine "$location\uninstall.exe" /CurrentUser /S "_?=$location" >>"$work/refusals.log" 2>&1 &&
    fail "uninstall /S succeeded though $held could not be deleted"
[ -f "$held" ] || fail "the uninstaller deleted $held, which was held open"
[ -n "$(reg_value "HKCU\\$uninstall_key" InstallLocation)" ] ||
    fail "uninstall /S removed the entry of an installation whose file it could not delete"
python3 "$here/installer_pages.py" walk "$work/held" uninstall --fit-only \
    wine "$location\uninstall.exe" /CurrentUser "_?=$location" 2>>"$work/refusals.log" ||
    fail "a text of the uninstaller's pages with a file held is cut (see $work/held)"
grep -q "有些文件正在使用，没有删除" "$work/held/"*-text-fit.txt ||
    fail "the uninstaller did not say that a file in use was not deleted (see $work/held)"
[ -n "$(reg_value "HKCU\\$uninstall_key" InstallLocation)" ] ||
    fail "the uninstaller removed the entry of an installation whose file it could not delete"
wineserver -k || true
wineserver -w
# The file free again, the registered command removes the rest.
quiet_uninstall HKCU >>"$work/refusals.log" 2>&1 || fail "the last uninstall failed"
wineserver -w
snapshot >"$work/after-all.txt"
diff "$work/before-refused.txt" "$work/after-all.txt" >&2 ||
    fail "the last uninstall left this behind (< before, > after)"
rm -f "$drive_c/setup.exe"

# 4. Every page of the setup and of its uninstaller, in Chinese, at 100 % and 150 %.
"$here/installer-pages.sh" "$setup" "$work/installer-pages" 96 || fail "a page of the setup or uninstaller"
"$here/installer-pages.sh" "$setup" "$work/installer-pages-144-dpi" 144 ||
    fail "a page of the setup or uninstaller at 144 dpi"

if [ "$failures" -gt 0 ]; then
    say "$failures check(s) failed; logs and screenshots in $work"
    exit 1
fi
say "passed; logs and screenshots in $work"
