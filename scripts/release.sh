#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors
#
# Builds a release from the committed tree and writes it into dist/:
#   kestrum-parabix_<version>_<arch>.deb     the Debian package
#   <name>-<version>-win64.zip               the Windows zip
#   <name>-<version>-win64-setup.exe         the Windows setup
#   kestrum-parabix-<version>.tar.xz         the source of all three (git archive)
#   qt6-base_<version>.dsc and its tarballs  Debian's source of the Qt DLLs
#                                            that the zip and the setup ship
#   qt6-base-mingw-build.txt                 how those DLLs were built from it
#   SHA256SUMS                               the SHA-256 sums of all of these
#
#   scripts/release.sh [-j jobs]
#
# The tree must be clean (nothing uncommitted, nothing untracked): the release
# is built from a copy of HEAD (git archive) in a temporary folder, and dist/
# is replaced (two renames: the old one aside, the new one in) only once every
# file is made and checked, so it never holds a partial release.
#
# The release is reproducible: built again from the same commit, in any
# folder, it is the same bytes. Every time stamp it holds is the commit's
# (SOURCE_DATE_EPOCH, which CPack, gzip, ld, strip and the zip's file times
# take), the build folders are mapped away in what the compiler writes
# (cmake/ProjectTargets.cmake), and the setup stores no file times.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/jobs-option.sh
. "$repo/scripts/jobs-option.sh"
read_jobs_option "$@"
say() { echo "release: $*" >&2; }
die() { echo "release: error: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || die "$1 is missing (Debian package $2)"; }

need git git
need cmake cmake
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need file file
need unzip unzip
need sha256sum coreutils
need xz xz-utils
[ -z "$(git -C "$repo" status --porcelain)" ] ||
    die "the tree has uncommitted or untracked files (git status): commit or remove them first"
commit=$(git -C "$repo" rev-parse --short HEAD)
SOURCE_DATE_EPOCH=$(git -C "$repo" log -1 --format=%ct HEAD)
export SOURCE_DATE_EPOCH

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrum-parabix-release.XXXXXX")
trap 'rm -rf "$work"' EXIT
source=$work/source
mkdir -p "$source"
git -C "$repo" archive HEAD | tar -x -C "$source"
say "building $commit in $work"

# The source tarball: the tree of the commit in a folder of the package's name
# and version. git archive gives every file the commit's time; xz on one
# thread packs the same tar the same way on every machine.
version=$(sed -nE 's/^project\([A-Za-z]+ VERSION ([0-9.]+).*/\1/p' "$source/CMakeLists.txt")
[ -n "$version" ] || die "no project(... VERSION ...) in CMakeLists.txt"
tarball=kestrum-parabix-$version.tar.xz
git -C "$repo" archive --format=tar --prefix="kestrum-parabix-$version/" HEAD |
    xz -9 --threads=1 >"$work/$tarball" || die "writing $tarball failed"

# The Debian package.
"$source/scripts/setup-debian.sh" test
cmake -S "$source" -B "$work/linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DWARNINGS_AS_ERRORS=ON -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >"$work/linux.log" 2>&1 ||
    { cat "$work/linux.log" >&2; die "configuring the Linux build failed"; }
cmake --build "$work/linux" --parallel "$jobs" >>"$work/linux.log" 2>&1 ||
    { tail -n 40 "$work/linux.log" >&2; die "building for Linux failed"; }
(cd "$work/linux" && cpack -G DEB -B "$work/deb") >>"$work/linux.log" 2>&1 ||
    { tail -n 40 "$work/linux.log" >&2; die "cpack -G DEB failed"; }

# The Windows zip and setup (the script stops, naming the Debian package,
# when a tool it needs is missing).
"$source/scripts/build-windows.sh" -j "$jobs"
# shellcheck source=/dev/null
. "$source/build-windows/build/packaging/windows/package.env"
base=$PACKAGE_NAME-$PACKAGE_VERSION-win64

# Debian's source of the Qt that the zip and the setup ship, as
# build-qt-mingw.sh fetched it into its cache beside the build: the .dsc and
# every file it names, checked against the sums it gives. The script itself
# and its options are in the source tarball; what it was run with (compiler
# and options) is the record the zip and setup hold in licenses/.
qt=$("$source/scripts/windows/build-qt-mingw.sh" --cached-only | tail -n1)
qt_source_version=$(sed -nE '1s/^qt6-base ([^ ]+) .*/\1/p' "$qt/.complete")
[ -n "$qt_source_version" ] || die "$qt/.complete does not name the qt6-base version built"
qt_sources=$qt/../source/$qt_source_version
dscs=("$qt_sources"/qt6-base_*.dsc)
[ ${#dscs[@]} -eq 1 ] && [ -f "${dscs[0]}" ] || die "no single qt6-base .dsc in $qt_sources"
dsc=${dscs[0]}
qt_files=("$dsc")
while read -r sum _ name; do
    [ -f "$qt_sources/$name" ] || die "$name, named by $(basename "$dsc"), is not in $qt_sources"
    [ "$(sha256sum <"$qt_sources/$name" | cut -d' ' -f1)" = "$sum" ] ||
        die "$name does not have the SHA-256 sum $(basename "$dsc") gives"
    qt_files+=("$qt_sources/$name")
done < <(sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ \([0-9a-f]\{64\}\) \([0-9]*\) \(.*\)$/\1 \2 \3/p' "$dsc")
[ ${#qt_files[@]} -ge 3 ] || die "$(basename "$dsc") names no source tarballs"
qt_record=$source/build-windows/build/packaging/windows/licenses/qt6-base-mingw-build.txt
[ -f "$qt_record" ] || die "the Windows build wrote no $qt_record"

# Everything made and whole: then the sums, in a folder beside dist/.
release=$(mktemp -d "$repo/.dist.XXXXXX")
trap 'rm -rf "$work" "$release"' EXIT
debs=("$work"/deb/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || die "cpack made no single .deb"
dpkg-deb --info "${debs[0]}" >/dev/null || die "${debs[0]} is no Debian package"
unzip -tq "$source/build-windows/$base.zip" >/dev/null || die "$base.zip is damaged"
"$source/tests/packaging/check_windows_program_resources.py" --setup \
    "$source/build-windows/$base-setup.exe" >/dev/null || die "$base-setup.exe is no sound setup"
xz -t "$work/$tarball" || die "$tarball is damaged"
cp "${debs[0]}" "$source/build-windows/$base.zip" "$source/build-windows/$base-setup.exe" \
    "$work/$tarball" "${qt_files[@]}" "$qt_record" "$release/"
(cd "$release" && export LC_ALL=C && sha256sum -- * >"$work/SHA256SUMS" && mv "$work/SHA256SUMS" . &&
    sha256sum --quiet -c SHA256SUMS) || die "writing SHA256SUMS failed"
chmod 755 "$release"

# dist/ is replaced by the complete release in two renames: the old one aside,
# then the new one into its place; neither leaves half a release in dist/.
if [ -e "$repo/dist" ]; then
    old=$(mktemp -d "$repo/.dist-old.XXXXXX")
    mv "$repo/dist" "$old/"
    mv "$release" "$repo/dist"
    rm -rf "$old"
else
    mv "$release" "$repo/dist"
fi
say "release of $commit in $repo/dist:"
(cd "$repo/dist" && ls -l && cat SHA256SUMS) >&2
