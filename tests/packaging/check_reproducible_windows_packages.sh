#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Builds the Windows zip and setup twice (scripts/build-windows.sh), from two
# copies of the source tree in two folders of different names and depths,
# one after the other, with SOURCE_DATE_EPOCH set as scripts/release.sh sets
# it, and checks that both builds give the same bytes: no folder, no time of
# the build and no file time may reach them (the PE time stamps ld and strip
# write, the zip's file times, the setup's). Needs Qt for MinGW in its cache
# (scripts/windows/build-qt-mingw.sh); without it the check is skipped
# (exit code 77), as it never builds Qt itself.
#   check_reproducible_windows_packages.sh <source root> <scratch folder>
set -euo pipefail
source=$1
scratch=$2
here=$(dirname "${BASH_SOURCE[0]}")
status=0
"$source/scripts/windows/build-qt-mingw.sh" --cached-only >/dev/null 2>&1 || status=$?
if [ "$status" -eq 3 ]; then
    echo "SKIP: no Qt for MinGW in the cache (scripts/windows/build-qt-mingw.sh builds it)"
    exit 77
fi
[ "$status" -eq 0 ] || { echo "FAIL: build-qt-mingw.sh --cached-only failed ($status)" >&2; exit 1; }
for tool in unzip:unzip cmp:diffutils; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "FAIL: ${tool%%:*} not found: install Debian's ${tool#*:} package" >&2; exit 1; }
done
export SOURCE_DATE_EPOCH=1766188800

rm -rf "$scratch"
one=$scratch/one/src
two=$scratch/second-folder/deeper/kestrum-parabix-source
for tree in "$one" "$two"; do
    "$here/copy_source_tree.sh" "$source" "$tree"
done
# The second copy's files are an hour older: their times must not count.
find "$two" -exec touch -h -d "@$(($(date +%s) - 3600))" {} +
for tree in "$one" "$two"; do
    "$tree/scripts/build-windows.sh" -j 4 >"$tree.log" 2>&1 ||
        { tail -n 40 "$tree.log" >&2; echo "FAIL: building in $tree failed" >&2; exit 1; }
done
# shellcheck source=/dev/null
. "$one/build-windows/build/packaging/windows/package.env"
failures=0
for file in "$PACKAGE_NAME-$PACKAGE_VERSION-win64.zip" "$PACKAGE_NAME-$PACKAGE_VERSION-win64-setup.exe"; do
    sha256sum "$one/build-windows/$file" "$two/build-windows/$file"
    if cmp -s "$one/build-windows/$file" "$two/build-windows/$file"; then
        echo "$file: the same bytes from both builds"
        continue
    fi
    echo "FAIL: $file differs between the two builds" >&2
    failures=$((failures + 1))
done
# What differs, file by file, as the zip holds them.
if [ "$failures" -gt 0 ]; then
    for i in one two; do
        tree=$one
        [ $i = two ] && tree=$two
        mkdir -p "$scratch/unzipped-$i"
        unzip -q "$tree/build-windows/$PACKAGE_NAME-$PACKAGE_VERSION-win64.zip" -d "$scratch/unzipped-$i"
        unzip -Z -l "$tree/build-windows/$PACKAGE_NAME-$PACKAGE_VERSION-win64.zip" >"$scratch/listing-$i"
    done
    diff "$scratch/listing-one" "$scratch/listing-two" >&2 || true
    diff -r "$scratch/unzipped-one" "$scratch/unzipped-two" >&2 || true
    exit 1
fi
