#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Builds both programs for 64-bit Windows and packs them, in build-windows/:
#   <name>-<version>-win64.zip        unzip and double-click Kestrum.exe or Parabix.exe
#   <name>-<version>-win64-setup.exe  installer (NSIS) with Start-menu shortcuts
#
#   scripts/build-windows.sh [-j jobs]
#
# Installs the Debian packages that are missing (scripts/setup-debian.sh
# windows), builds Qt for MinGW once into a cache outside the clone
# (scripts/windows/build-qt-mingw.sh) and cross-builds the programs (Release)
# with their icon and version record into build-windows/build/.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/jobs-option.sh
. "$repo/scripts/jobs-option.sh"
read_jobs_option "$@"
say() { echo "build-windows: $*" >&2; }
die() { echo "build-windows: error: $*" >&2; exit 1; }

start=$(date +%s)
qt=$("$repo/scripts/windows/build-qt-mingw.sh" -j "$jobs" | tail -n1)
[ -f "$qt/.complete" ] || die "no Qt for MinGW (scripts/windows/build-qt-mingw.sh failed)"
# CPack's NSIS generator runs makensis at the very end: missing, it stops the
# script before the build.
command -v makensis >/dev/null || die "makensis is missing (Debian package nsis)"

out=$repo/build-windows
build=$out/build
say "building the programs in $build"
cmake -S "$repo" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DQT_MINGW_PREFIX="$qt" \
    -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >"$out.configure.log" 2>&1 ||
    { cat "$out.configure.log" >&2; die "configuring the Windows build failed"; }
mv "$out.configure.log" "$build/configure.log"
cmake --build "$build" --parallel "$jobs" >&2 || die "building the programs failed"

# shellcheck source=/dev/null
. "$build/packaging/windows/package.env"
base=$PACKAGE_NAME-$PACKAGE_VERSION-win64
rm -f "$out/$base.zip" "$out/$base-setup.exe"

# CPack installs the programs, the DLLs and plugins they load, Qt's Chinese
# texts and the licences (packaging/windows/) into its own folder and packs
# that twice: the zip and the setup.
packages=$out/cpack
rm -rf "$packages"
mkdir -p "$packages"
say "writing $base.zip and $base-setup.exe"
cpack --config "$build/CPackConfig.cmake" -B "$packages" >"$packages/cpack.log" 2>&1 ||
    { cat "$packages/cpack.log" >&2; die "cpack failed"; }
mv "$packages/$base.zip" "$packages/$base-setup.exe" "$out/"

say "done in $(($(date +%s) - start)) s:"
ls -l "$out/$base.zip" "$out/$base-setup.exe" >&2
