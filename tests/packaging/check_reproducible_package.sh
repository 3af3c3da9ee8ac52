#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Builds the Debian package twice, from two copies of the source tree in two
# folders of different names and depths, and checks that the two packages
# are the same bytes: nothing of the folder, the time of the build or the
# files' own times may reach the package. Both builds run as the README's
# build does, with SOURCE_DATE_EPOCH set, as docs/packaging.md asks of a
# reproducible build. Where they differ, the members that differ are named.
#   check_reproducible_package.sh <cmake> <cpack> <source root> <scratch folder> <build type>
set -euo pipefail
cmake=$1
cpack=$2
source=$3
scratch=$4
build_type=$5
for tool in dpkg-deb:dpkg cmp:diffutils tar:tar; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "FAIL: ${tool%%:*} not found: install Debian's ${tool#*:} package" >&2; exit 1; }
done
# Any fixed time does; the release takes its commit's.
export SOURCE_DATE_EPOCH=1766188800

rm -rf "$scratch"
mkdir -p "$scratch"
build_package() {
    local tree=$1 build=$1/obj-x86_64-linux-gnu log=$2
    {
        "$cmake" -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE="$build_type" \
            -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF &&
            "$cmake" --build "$build" --parallel 4 &&
            (cd "$build" && "$cpack" -G DEB -B "$build/deb")
    } >"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "FAIL: building in $tree failed" >&2; return 1; }
}
one=$scratch/one/src
two=$scratch/second-folder/deeper/kestrum-parabix-source
copy=$(dirname "${BASH_SOURCE[0]}")/copy_source_tree.sh
"$copy" "$source" "$one"
"$copy" "$source" "$two"
# The second copy's files are an hour older: their times must not count.
find "$two" -exec touch -h -d "@$(($(date +%s) - 3600))" {} +
# One after the other, so that any time of the build that reaches the
# package differs between the two.
build_package "$one" "$scratch/one.log"
build_package "$two" "$scratch/two.log"

debs=("$one"/obj-x86_64-linux-gnu/deb/*.deb "$two"/obj-x86_64-linux-gnu/deb/*.deb)
[ ${#debs[@]} -eq 2 ] && [ -f "${debs[0]}" ] && [ -f "${debs[1]}" ] ||
    { echo "FAIL: expected one .deb from each build" >&2; exit 1; }
sha256sum "${debs[@]}"
if cmp -s "${debs[0]}" "${debs[1]}"; then
    echo "the two packages are the same bytes"
    exit 0
fi
echo "FAIL: the two packages differ:" >&2
# What differs: the control fields, then each file's listing and contents.
for i in 0 1; do
    mkdir -p "$scratch/unpacked$i"
    dpkg-deb --raw-extract "${debs[$i]}" "$scratch/unpacked$i"
    dpkg-deb --contents "${debs[$i]}" >"$scratch/contents$i"
done
diff "$scratch/contents0" "$scratch/contents1" >&2 || true
diff -r "$scratch/unpacked0" "$scratch/unpacked1" >&2 || true
exit 1
