#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Builds the Qt modules the programs and their tests need (Core, Gui, Widgets,
# Test, the windows platform plugin, the windowsvista style, the JPEG and ICO
# image plugins) for 64-bit Windows with Debian's MinGW-w64, from Debian's own
# qt6-base source of exactly the host Qt's version, as a unity build
# (scripts/windows/qt_unity_build.cmake: it takes about half the time), and
# prints the install prefix as the last line of its standard output:
#
#   prefix=$(scripts/windows/build-qt-mingw.sh | tail -n1)
#   scripts/windows/build-qt-mingw.sh -j 2      # at most 2 compile jobs
#   scripts/windows/build-qt-mingw.sh --cached-only   # exit 3 unless cached
#
# The result is kept in a cache outside the clone,
#   ${XDG_CACHE_HOME:-$HOME/.cache}/kestrum-parabix/qt6-mingw/<version>-<key>/
# where <key> is a short hash of the configure options, the toolchain file, the
# unity build's file and the compiler's version: a cache of another Qt version
# or other options is never used. A build is made in a temporary folder and renamed into place
# only when it is complete (with a file .complete in it), so a build that stops
# half-way leaves nothing a later run would take for a finished one.
# Messages and the build's log go to standard error.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
jobs=$(nproc)
cached_only=false
while [ $# -gt 0 ]; do
    case "$1" in
    -j) jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    --cached-only) cached_only=true; shift ;;
    *) echo "usage: $0 [-j jobs] [--cached-only]" >&2; exit 2 ;;
    esac
done

say() { echo "build-qt-mingw: $*" >&2; }
die() { echo "build-qt-mingw: error: $*" >&2; exit 1; }

# What is missing from Debian's packages is installed; a package that is still
# missing afterwards stops the build by name.
"$repo/scripts/setup-debian.sh" windows >&2 || say "installing packages failed; checking what is there"
"$repo/scripts/setup-debian.sh" --check windows || die "the Debian packages above are missing"

triplet=x86_64-w64-mingw32
cxx=$triplet-g++-posix
command -v "$cxx" >/dev/null || die "$cxx not found (Debian package g++-mingw-w64-x86-64-posix)"

# The host Qt, whose moc, uic and rcc the cross-build runs: its source package
# and version are the ones to build.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) ||
    die "qt6-base-dev is not installed (the host Qt)"
source_package=$(dpkg-query -W -f='${source:Package}' qt6-base-dev)
source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_version=${source_version#*:}
qt_version=${qt_version%%[+~-]*}
host_info=$(dpkg -L qt6-base-dev | grep '/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake$' || true)
[ -n "$host_info" ] || die "qt6-base-dev has no Qt6HostInfoConfig.cmake"
host_cmake_dir=$(dirname "$(dirname "$host_info")")
[[ "$qt_version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] ||
    die "cannot read Qt's version from qt6-base-dev $host_version"

cache=${XDG_CACHE_HOME:-$HOME/.cache}/kestrum-parabix/qt6-mingw
mkdir -p "$cache"
exec 9>"$cache/.lock"
if ! flock -n 9; then
    say "another build of Qt for MinGW is running; waiting for it"
    flock 9
fi

# Everything that decides what gets built. The toolchain file is taken by its
# content, not its path, so that every clone of the repository shares a cache.
options=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_GENERATE_SBOM=OFF
    -DFEATURE_gui=ON
    -DFEATURE_widgets=ON
    -DFEATURE_testlib=ON
    -DFEATURE_style_windowsvista=ON
    -DFEATURE_jpeg=ON
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_png=ON
    -DFEATURE_system_png=OFF
    -DFEATURE_ico=ON
    -DFEATURE_gif=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_freetype=ON
    -DFEATURE_system_freetype=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_vulkan=OFF
    # OpenGL stays: Qt 6.4's qwindows.dll does not compile without it.
    # Debian's repacked source has no src/3rdparty/wintab, and with Direct2D
    # off, qwindows.dll links only without DirectWrite 3.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
)
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
unity=$here/qt_unity_build.cmake
compiler=$("$cxx" --version | head -n1)
key=$({
    printf '%s\n' "$source_package $source_version" "${options[@]}" "$compiler"
    cat "$toolchain" "$unity"
} | sha256sum | cut -c1-12)
prefix=$cache/$qt_version-$key

if [ -f "$prefix/.complete" ]; then
    say "reusing the cached Qt $qt_version for MinGW ($prefix)"
    echo "$prefix"
    exit 0
fi
if $cached_only; then
    say "no complete cached Qt $qt_version for MinGW at $prefix"
    exit 3
fi
[ ! -e "$prefix" ] || die "$prefix exists but is not complete: remove it"

# Holding the lock, any other build folder is left from a build that was
# killed: it is removed, never used.
rm -rf "$cache"/.build-*
work=$(mktemp -d "$cache/.build-$qt_version-$key.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$work/build.log
say "building Qt $qt_version for MinGW into $prefix ($jobs jobs)"
start=$(date +%s)

# Debian's source package, through an apt configuration of its own made from
# the system's Debian entries as source entries, so the system's apt state
# stays as it is. The downloaded source is kept for later builds.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
sources=$cache/source/$source_version
if ! ls "$sources"/*.dsc >/dev/null 2>&1; then
    apt_dir=$cache/apt
    rm -rf "$apt_dir"
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # deb822 stanzas of this release, their Types made deb-src.
        awk -v codename="$codename" '
            BEGIN { RS = ""; ORS = "\n\n" }
            $0 ~ "(^|\n)Suites:[^\n]*" codename && $0 !~ "(^|\n)Enabled: *no" {
                gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src")
                sub(/^\n/, "")
                print
            }' "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk -v codename="$codename" '$1 == "deb" && index($0, " " codename) {
            $1 = "deb-src"; print }' "$file" >"$apt_dir/sources.list.d/$(basename "$file" .list)-src.list"
    done
    grep -qs . "$apt_dir"/sources.list.d/* ||
        die "no Debian entries for $codename in /etc/apt to make source entries from"
    apt_options=(
        -o Dir::Etc::SourceList=/dev/null
        -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
        -o Dir::State::Lists="$apt_dir/lists"
        -o Dir::Cache="$apt_dir/cache"
    )
    say "fetching Debian's source of $source_package $source_version"
    apt-get "${apt_options[@]}" update >>"$log" 2>&1 ||
        { tail -n 20 "$log" >&2; die "apt-get update of the source entries failed"; }
    offered=$(apt-cache "${apt_options[@]}" showsrc "$source_package" 2>/dev/null |
        sed -n 's/^Version: //p' | tr '\n' ' ')
    mkdir -p "$work/source"
    (cd "$work/source" &&
        apt-get "${apt_options[@]}" source --download-only "$source_package=$source_version") >>"$log" 2>&1 ||
        die "Debian's source of $source_package $source_version (the host Qt's version) is not available; apt offers: ${offered:-none}"
    mkdir -p "$(dirname "$sources")"
    mv "$work/source" "$sources"
fi
dsc=$(ls "$sources"/*.dsc)
grep -q "^Version: $source_version\$" "$dsc" ||
    die "$dsc is not version $source_version of $source_package"
say "unpacking $(basename "$dsc")"
dpkg-source -x "$dsc" "$work/src" >>"$log" 2>&1 || { tail -n 20 "$log" >&2; die "dpkg-source -x $dsc failed"; }

# Qt's own qt.toolchain.cmake refers to the toolchain file it was built with:
# a copy kept in the cache by its content, so it outlives the clone.
toolchain_copy=$cache/toolchains/mingw-w64-x86_64-$(sha256sum "$toolchain" | cut -c1-12).cmake
if [ ! -f "$toolchain_copy" ]; then
    mkdir -p "$cache/toolchains"
    cp "$toolchain" "$toolchain_copy.tmp.$$" && mv "$toolchain_copy.tmp.$$" "$toolchain_copy"
fi
say "configuring (log: $log)"
cmake -S "$work/src" -B "$work/build" "${options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain_copy" \
    -DCMAKE_PROJECT_INCLUDE="$unity" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    -DCMAKE_INSTALL_PREFIX="$prefix" >>"$log" 2>&1 ||
    { tail -n 40 "$log" >&2; die "configuring Qt failed (see above)"; }
say "building"
cmake --build "$work/build" --parallel "$jobs" >>"$log" 2>&1 ||
    { grep -m 20 -E 'error|FAILED' "$log" >&2 || tail -n 40 "$log" >&2; die "building Qt failed (see above)"; }
DESTDIR=$work/stage cmake --install "$work/build" >>"$log" 2>&1 ||
    { tail -n 40 "$log" >&2; die "installing Qt failed"; }

# What the programs load must be there before the build counts as complete.
for file in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll \
    plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll \
    plugins/imageformats/qjpeg.dll plugins/imageformats/qico.dll; do
    [ -f "$work/stage$prefix/$file" ] || die "the build made no $file"
done
cp "$log" "$work/stage$prefix/build.log"
{
    echo "qt6-base $source_version for $triplet, built $(date -u +%FT%TZ) in $(($(date +%s) - start)) s with $jobs jobs"
    echo "$compiler"
    printf '%s\n' "${options[@]}"
} >"$work/stage$prefix/.complete"
mv "$work/stage$prefix" "$prefix"
say "built in $(($(date +%s) - start)) s"
echo "$prefix"
