#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors
#
# Builds a release from the committed tree and writes it into dist/:
#   kestrum-parabix_<version>_<arch>.deb     the Debian package
#   <name>-<version>-win64.zip               the Windows zip
#   <name>-<version>-win64-setup.exe         the Windows setup
#   SHA256SUMS                               their SHA-256 sums (sha256sum -c)
#
#   scripts/release.sh
#
# The tree must be clean (nothing uncommitted, nothing untracked): the release
# is built from a copy of HEAD (git archive) in a temporary folder, and dist/
# is replaced in one rename only once all three files are made and checked, so
# it never holds a partial release.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ $# -eq 0 ] || { echo "usage: $0" >&2; exit 2; }
jobs=$(nproc)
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
[ -z "$(git -C "$repo" status --porcelain)" ] ||
    die "the tree has uncommitted or untracked files (git status): commit or remove them first"
commit=$(git -C "$repo" rev-parse --short HEAD)

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrum-parabix-release.XXXXXX")
trap 'rm -rf "$work"' EXIT
source=$work/source
mkdir -p "$source"
git -C "$repo" archive HEAD | tar -x -C "$source"
say "building $commit in $work"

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

# Everything made and whole: then the sums, in a folder beside dist/.
release=$(mktemp -d "$repo/.dist.XXXXXX")
trap 'rm -rf "$work" "$release"' EXIT
debs=("$work"/deb/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || die "cpack made no single .deb"
dpkg-deb --info "${debs[0]}" >/dev/null || die "${debs[0]} is no Debian package"
unzip -tq "$source/build-windows/$base.zip" >/dev/null || die "$base.zip is damaged"
"$source/tests/packaging/check_windows_program_resources.py" --setup \
    "$source/build-windows/$base-setup.exe" >/dev/null || die "$base-setup.exe is no sound setup"
cp "${debs[0]}" "$source/build-windows/$base.zip" "$source/build-windows/$base-setup.exe" "$release/"
(cd "$release" && sha256sum -- *.deb *.zip *.exe >SHA256SUMS && sha256sum --quiet -c SHA256SUMS) ||
    die "writing SHA256SUMS failed"
chmod 755 "$release"

# dist/ is replaced by the complete release in one rename.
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
