#!/usr/bin/env bash
# Builds the Debian package from a build folder with CPack and checks its
# control fields and contents: both programs, their desktop entries, icons and
# metainfo where the desktop looks for them, and nothing else.
#   check_debian_package.sh <cmake> <cpack> <build folder> <scratch folder>
#
# The build is installed as it stands (cmake --install, stripped as CPack
# strips) into a staging folder, and CPack packs that folder: CPack's own
# install step would first build the preinstall target, walking every target
# of the build, and could rebuild sources while other tests run.
set -euo pipefail
cmake=$1
cpack=$2
build=$3
scratch=$4
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"
stage=$scratch/stage
prefix=$(sed -n 's/^set(CPACK_PACKAGING_INSTALL_PREFIX "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$prefix" ] || { echo "FAIL: no CPACK_PACKAGING_INSTALL_PREFIX in $build/CPackConfig.cmake" >&2; exit 1; }
if ! DESTDIR=$stage "$cmake" --install "$build" --prefix "$prefix" --strip >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log" >&2
    exit 1
fi
config=$scratch/CPackStagedConfig.cmake
cat >"$config" <<EOF
include("$build/CPackConfig.cmake")
set(CPACK_INSTALL_CMAKE_PROJECTS "")
set(CPACK_INSTALLED_DIRECTORIES "$stage;.")
EOF
if ! "$cpack" -G DEB --config "$config" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    exit 1
fi
debs=("$scratch"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one .deb" >&2; exit 1; }
deb=${debs[0]}
echo "package: $deb"
dpkg-deb --info "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
# The package names of a relation field, without versions or alternatives.
names() { field "$1" | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' | sed '/^$/d'; }

[ "$(field Package)" = kestrum-parabix ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = 1.00 ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer '$(field Maintainer)'"
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -ge 3 ] || fail "Description has no long text"
printf '%s\n' "$description" | awk 'length($0) > 80 { bad = 1 } END { exit bad }' ||
    fail "Description has lines wider than 80 columns"

depends=$(names Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins \
    fonts-arphic-ukai fonts-arphic-uming fonts-wqy-zenhei fonts-noto-cjk; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package"
done
[ "$(names Depends | sort | uniq -d)" = "" ] || fail "Depends names a package twice"
names Recommends | grep -qx qt6-translations-l10n || fail "Recommends lacks qt6-translations-l10n"

expected=$(
    for id in kestrum parabix; do
        echo "./usr/share/applications/org.kestrumparabix.$id.desktop"
        for size in 16x16 32x32 64x64 128x128; do
            echo "./usr/share/icons/hicolor/$size/apps/org.kestrumparabix.$id.png"
        done
        echo "./usr/share/metainfo/org.kestrumparabix.$id.metainfo.xml"
    done
    echo ./usr/bin/Kestrum
    echo ./usr/bin/Parabix
)
actual=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }')
if [ "$(sort <<<"$expected")" != "$(sort <<<"$actual")" ]; then
    fail "file list differs from the expected one:"
    diff <(sort <<<"$expected") <(sort <<<"$actual") >&2 || true
fi

# Every desktop entry starts an installed program and names an installed icon
# and the metainfo that describes it; the installed files validate.
root=$scratch/root
dpkg-deb --extract "$deb" "$root"
for entry in "$root"/usr/share/applications/*.desktop; do
    id=$(basename "$entry" .desktop)
    desktop-file-validate "$entry" || fail "$entry does not validate"
    exec=$(sed -n 's/^Exec=//p' "$entry" | cut -d' ' -f1)
    [ -x "$root/usr/bin/$exec" ] || fail "$id starts '$exec', which is not installed"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ "$icon" = "$id" ] || fail "$id shows icon '$icon'"
    for size in 16x16 32x32 64x64 128x128; do
        [ -f "$root/usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "no $size icon for $id"
    done
    metainfo=$root/usr/share/metainfo/$id.metainfo.xml
    appstreamcli validate --no-net --strict "$metainfo" || fail "$metainfo does not validate"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "$metainfo does not launch $id.desktop"
    grep -q "<binary>$exec</binary>" "$metainfo" || fail "$metainfo does not provide $exec"
done

[ "$failures" -eq 0 ] || exit 1
echo "package checked"
