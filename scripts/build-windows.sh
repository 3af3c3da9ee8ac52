#!/usr/bin/env bash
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
jobs=$(nproc)
while [ $# -gt 0 ]; do
    case "$1" in
    -j) jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    *) echo "usage: $0 [-j jobs]" >&2; exit 2 ;;
    esac
done
say() { echo "build-windows: $*" >&2; }
die() { echo "build-windows: error: $*" >&2; exit 1; }

start=$(date +%s)
qt=$("$repo/scripts/windows/build-qt-mingw.sh" -j "$jobs" | tail -n1)
[ -f "$qt/.complete" ] || die "no Qt for MinGW (scripts/windows/build-qt-mingw.sh failed)"

out=$repo/build-windows
build=$out/build
triplet=x86_64-w64-mingw32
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
stage=$out/stage/$base
rm -rf "$out/stage" "$out/$base.zip" "$out/$base-setup.exe"
mkdir -p "$stage"

# The programs, the plugins they load, and every DLL these import that is not
# Windows' own: Qt's from the Qt build, the runtime from the compiler.
for program in $PACKAGE_PROGRAMS; do
    cp "$build/$(cd "$build" && find . -name "$program.exe" -print -quit)" "$stage/"
done
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll; do
    mkdir -p "$stage/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin" "$stage/$plugin"
done
compiler=$triplet-g++-posix
library_dirs=("$qt/bin")
for dll in libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
    path=$("$compiler" -print-file-name="$dll")
    [ "$path" != "$dll" ] && library_dirs+=("$(dirname "$path")")
done
imports() { "$triplet-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
pending=("$stage"/*.exe "$stage"/*/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    for dll in $(imports "$file"); do
        [ -f "$stage/$dll" ] && continue
        for dir in "${library_dirs[@]}"; do
            found=$(find "$dir" -maxdepth 1 -iname "$dll" -print -quit)
            if [ -n "$found" ]; then
                cp "$found" "$stage/$dll"
                pending+=("$stage/$dll")
                break
            fi
        done
    done
done
"$triplet-strip" --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# Qt looks for its plugins and translations beside the programs.
mkdir -p "$stage/translations"
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$stage/translations/" ||
    die "Qt's Chinese texts are missing (Debian package qt6-translations-l10n)"
printf '%s\r\n' '[Paths]' 'Prefix = .' 'Plugins = .' 'Translations = translations' >"$stage/qt.conf"

say "writing $base.zip"
(cd "$out/stage" && zip -q -r -9 -X "../$base.zip" "$base")

# The installer installs the staged files one by one and removes exactly those.
say "writing $base-setup.exe"
nsis=$out/stage/nsis
mkdir -p "$nsis"
(
    cd "$stage"
    find . -mindepth 1 -type d | sed 's|^\./||' | sort | while read -r dir; do
        printf 'CreateDirectory "$INSTDIR\\%s"\n' "${dir//\//\\}"
    done
    find . -type f | sed 's|^\./||' | sort | while read -r file; do
        dir=$(dirname "$file")
        target='$INSTDIR'
        [ "$dir" = . ] || target+="\\${dir//\//\\}"
        printf 'SetOutPath "%s"\nFile "%s"\n' "$target" "$stage/$file"
    done
) >"$nsis/install_files.nsh"
(
    cd "$stage"
    find . -type f | sed 's|^\./||' | sort | while read -r file; do
        printf 'Delete "$INSTDIR\\%s"\n' "${file//\//\\}"
    done
    find . -mindepth 1 -type d | sed 's|^\./||' | sort -r | while read -r dir; do
        printf 'RMDir "$INSTDIR\\%s"\n' "${dir//\//\\}"
    done
) >"$nsis/remove_files.nsh"
size_kb=$(du -sk --apparent-size "$stage" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 \
    "-DSTAGE_DIR=$stage" "-DINSTALL_FILES=$nsis/install_files.nsh" \
    "-DREMOVE_FILES=$nsis/remove_files.nsh" "-DOUTFILE=$out/$base-setup.exe" \
    "-DSIZE_KB=$size_kb" "$INSTALLER_SCRIPT" >&2 || die "makensis failed"

say "done in $(($(date +%s) - start)) s:"
ls -l "$out/$base.zip" "$out/$base-setup.exe" >&2
