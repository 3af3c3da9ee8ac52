#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Reads the metainfo as a software centre does under a Simplified Chinese
# locale (zh_CN.UTF-8): appstreamcli must show each program's Chinese name and
# summary, and a search for the Chinese name must find the program. AppStream
# matches the locale's name exactly, so a text tagged zh-CN is never shown.
#
# appstreamcli reads metainfo only from /usr/share/metainfo (and the desktop
# entries from /usr/share/applications): the build's files are mounted there
# in a mount namespace of this script's own, so the system is left alone. The
# locale is compiled into the scratch folder, so none need be installed.
#   check_metainfo_chinese_locale.sh <folder with the .metainfo.xml and .desktop files> <scratch folder>
set -euo pipefail
generated=$1
scratch=$2
for tool in appstreamcli:appstream localedef:libc-bin unshare:util-linux; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "FAIL: ${tool%%:*} not found: install Debian's ${tool#*:} package" >&2; exit 1; }
done

if [ "${1:-}" != --inside ]; then
    rm -rf "$scratch"
    mkdir -p "$scratch/metainfo" "$scratch/applications" "$scratch/locale" "$scratch/cache"
    cp "$generated"/*.metainfo.xml "$scratch/metainfo/"
    cp "$generated"/*.desktop "$scratch/applications/"
    localedef -i zh_CN -f UTF-8 "$scratch/locale/zh_CN.UTF-8"
    namespace=(unshare --mount)
    [ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount)
    exec "${namespace[@]}" "$0" --inside "$scratch"
fi

# Inside the mount namespace.
scratch=$2
mount --bind "$scratch/metainfo" /usr/share/metainfo
mount --bind "$scratch/applications" /usr/share/applications
unset LANGUAGE LANG
export LOCPATH=$scratch/locale LC_ALL=zh_CN.UTF-8
appstream() { appstreamcli "$@" --cachepath "$scratch/cache" --no-cache 2>&1; }
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# id, Chinese name, Chinese summary
while IFS='|' read -r id name summary; do
    shown=$(appstream get "$id") || true
    echo "$shown"
    # Lines such as "名称: 哥德巴赫猜想" (the labels are appstreamcli's own).
    grep -qE "^[^:]+: $name\$" <<<"$shown" || fail "appstreamcli get $id does not show the name $name"
    grep -qE "^[^:]+: $summary\$" <<<"$shown" ||
        fail "appstreamcli get $id does not show the summary $summary"
    found=$(appstream search "$name") || true
    grep -qE "^[^:]+: $id( |\$)" <<<"$found" || fail "appstreamcli search $name does not find $id"
done <<'CASES'
org.kestrumparabix.kestrum|哥德巴赫猜想|验证哥德巴赫猜想与陈氏定理
org.kestrumparabix.parabix|二次函数图象|描点画出二次函数的图象
CASES

[ "$failures" -eq 0 ] || exit 1
echo "metainfo read in Chinese"
