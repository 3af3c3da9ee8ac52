#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Makes a fresh Wine prefix for running the Windows build:
#
#   scripts/windows/wine-prefix.sh [options] <prefix-dir> [NAME=VALUE ...]
#
#   --desktop WxH   windows open on a Wine virtual desktop of that size, which
#                   gives them frames and title bars (default 1280x1024;
#                   --desktop none for none)
#   --dpi N         Windows' scaling as LogPixels (96 = 100 %, 192 = 200 %)
#   NAME=VALUE      an environment variable for the programs, set in the
#                   prefix's HKCU\Environment: Wine drops every variable whose
#                   name starts with QT_ from the environment it passes on.
#
# The prefix always gets QT_FORCE_STDERR_LOGGING=1, so that Qt writes its
# messages to standard error instead of the debugger output when no console is
# attached, and Chinese title bars and dialogs: Wine's own fonts and Debian's
# CJK faces are copied into it, Wine's interface faces are linked to
# WenQuanYi Zen Hei, and the faces a Chinese Windows gives its dialogs are
# replaced as such a Windows has them (SimSun / 宋体 and NSimSun / 新宋体 by
# AR PL UMing, SimHei / 黑体 and Microsoft YaHei / 微软雅黑 by WenQuanYi Zen
# Hei; the Chinese names only in a prefix made under a Chinese locale), so
# that Wine's own dialogs (its save dialog, the setup's pages) show no boxes.
# Run programs with the same WINEPREFIX and DISPLAY.
set -euo pipefail

desktop=1280x1024
dpi=96
while [ $# -gt 0 ]; do
    case "$1" in
    --desktop) desktop=$2; shift 2 ;;
    --dpi) dpi=$2; shift 2 ;;
    -*) echo "wine-prefix: unknown option $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
[ $# -ge 1 ] || { echo "usage: $0 [--desktop WxH|none] [--dpi N] <prefix-dir> [NAME=VALUE ...]" >&2; exit 2; }
prefix=$1
shift
case "$prefix" in /*) ;; *) prefix=$PWD/$prefix ;; esac

die() { echo "wine-prefix: error: $*" >&2; exit 1; }
command -v wine >/dev/null || die "wine is not installed (Debian packages wine, wine64)"
command -v fc-scan >/dev/null || die "fc-scan is not installed (Debian package fontconfig)"

export WINEPREFIX=$prefix WINEDEBUG=-all
# No Mono or Gecko: the programs need neither, and Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$prefix"
mkdir -p "$prefix"
wineboot --init >/dev/null 2>&1 || die "wineboot --init failed for $prefix"
wineserver -w

fonts=$prefix/drive_c/windows/Fonts
mkdir -p "$fonts"
cjk=""
for face in /usr/share/wine/fonts/* \
    /usr/share/fonts/truetype/wqy/wqy-zenhei.ttc \
    /usr/share/fonts/truetype/arphic/ukai.ttc \
    /usr/share/fonts/truetype/arphic/uming.ttc \
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf; do
    [ -f "$face" ] || continue
    cp "$face" "$fonts/"
    [ "$(basename "$face")" = wqy-zenhei.ttc ] && cjk=wqy-zenhei.ttc
done
[ -f "$fonts/tahoma.ttf" ] || die "Wine's fonts are missing (Debian package fonts-wine)"
[ -n "$cjk" ] || die "no CJK face to link Wine's fonts to (Debian package fonts-wqy-zenhei)"

# A .reg file in the Unicode format regedit reads: UTF-16LE with a byte order mark.
reg=$(mktemp)
trap 'rm -f "$reg" "$reg.utf16"' EXIT
multi_sz() { # hex(7): the strings, each ended by a NUL, then a final NUL
    printf '%s\0' "$@" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 |
        tr -s ' \n' ' ' | sed 's/^ //; s/ $//; s/ /,/g; s/$/,00,00/'
}
quote() { local s=${1//\\/\\\\}; printf '"%s"' "${s//\"/\\\"}"; }
# The faces' Chinese names (宋体, 黑体, ...) are replaced too only in a prefix
# made under a Chinese locale (the setup's pages, the smoke run's dialogs), as
# a Chinese Windows spells them: under any other, a program asking for 宋体 or
# 黑体 is given a face that reads as "??" (seen under Wine in the tests, which
# check the face each control is drawn in).
chinese_song=
chinese_hei=
case "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" in
zh_*)
    chinese_song="宋体 新宋体"
    chinese_hei="黑体 微软雅黑"
    ;;
esac
link="hex(7):$(multi_sz "$cjk,WenQuanYi Zen Hei")"
{
    echo 'Windows Registry Editor Version 5.00'
    echo
    echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]'
    for face in Tahoma "Tahoma Bold" "Microsoft Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2" \
        "Segoe UI" "MS UI Gothic" "Lucida Sans Unicode" Arial Marlett; do
        echo "$(quote "$face")=$link"
    done
    echo
    # Each face copied in, registered as Windows' font installer does (full
    # names, "&" between the faces of a collection, in their order in the
    # file): Wine finds them without, but Qt's FreeType font database looks a
    # face's file up here, as on Windows.
    echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts]'
    for face in "$fonts"/*.ttf "$fonts"/*.ttc; do
        [ -f "$face" ] || continue
        names=$(fc-scan --format '%{index} %{fullname[0]}\n' "$face" | sort -n | cut -d' ' -f2- |
            sed ':a; N; $!ba; s/\n/ \& /g')
        [ -n "$names" ] && echo "$(quote "$names (TrueType)")=$(quote "$(basename "$face")")"
    done
    echo
    echo '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]'
    for face in SimSun NSimSun $chinese_song; do
        echo "$(quote "$face")=$(quote "AR PL UMing CN")"
    done
    for face in SimHei "Microsoft YaHei" $chinese_hei; do
        echo "$(quote "$face")=$(quote "WenQuanYi Zen Hei")"
    done
    echo
    printf '%s\n' '[HKEY_CURRENT_USER\Control Panel\Desktop]' \
        "\"LogPixels\"=dword:$(printf %08x "$dpi")" ''
    printf '%s\n' '[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts]' \
        "\"LogPixels\"=dword:$(printf %08x "$dpi")" ''
    printf '%s\n' '[HKEY_CURRENT_USER\Software\Wine\WineDbg]' '"ShowCrashDialog"=dword:00000000' ''
    if [ "$desktop" != none ]; then
        printf '%s\n' '[HKEY_CURRENT_USER\Software\Wine\Explorer]' '"Desktop"="Default"' ''
        printf '%s\n' '[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]' "\"Default\"=\"$desktop\"" ''
    fi
    echo '[HKEY_CURRENT_USER\Environment]'
    echo '"QT_FORCE_STDERR_LOGGING"="1"'
    for assignment in "$@"; do
        case "$assignment" in *=*) ;; *) die "not NAME=VALUE: $assignment" ;; esac
        echo "$(quote "${assignment%%=*}")=$(quote "${assignment#*=}")"
    done
    echo
} >"$reg"
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$reg"; } >"$reg.utf16"
wine regedit /S "$(winepath -w "$reg.utf16")" >/dev/null 2>&1 || die "importing the registry settings failed"
wineserver -w
grep -q QT_FORCE_STDERR_LOGGING "$prefix/user.reg" || die "the registry settings did not reach $prefix/user.reg"
grep -q 'Fonts\\\\Replacements' "$prefix/user.reg" || die "the face replacements did not reach $prefix/user.reg"
echo "wine-prefix: $prefix ready (desktop $desktop, $dpi dpi)" >&2
