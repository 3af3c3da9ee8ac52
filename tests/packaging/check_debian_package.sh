#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Builds the Debian package from a build folder with CPack and checks its
# control fields and contents: both programs, their desktop entries, icons,
# metainfo and manual pages where the desktop and man look for them, the
# copyright file and changelog, and nothing else. Then Debian's own checks:
# lintian --pedantic (no tag at all) and hardening-check on both programs.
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
# Each tool this check needs, with the Debian package that holds it.
for tool in dpkg-deb:dpkg desktop-file-validate:desktop-file-utils appstreamcli:appstream \
    lintian:lintian hardening-check:devscripts readelf:binutils man:man-db; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "FAIL: ${tool%%:*} not found: install Debian's ${tool#*:} package" >&2; exit 1; }
done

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

# Depends: the Qt libraries (libqt6gui6 with the xcb platform and the JPEG
# reader) and the faces picked first; not the faces that are only fallbacks,
# nor qt6-qpa-plugins, which holds no plugin the programs load.
depends=$(names Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 \
    fonts-arphic-ukai fonts-arphic-uming fonts-wqy-zenhei fonts-dejavu-core; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package"
done
for package in qt6-qpa-plugins fonts-noto-cjk; do
    ! grep -qx "$package" <<<"$depends" || fail "Depends names $package, which is never loaded"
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
    for program in Kestrum Parabix; do
        echo "./usr/bin/$program"
        echo "./usr/share/man/man1/$program.1.gz"
        echo "./usr/share/man/zh_CN/man1/$program.1.gz"
    done
    echo ./usr/share/doc/kestrum-parabix/copyright
    echo ./usr/share/doc/kestrum-parabix/changelog.gz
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

# The notices: a machine-readable copyright file naming the licence, and a
# changelog whose latest entry is this version.
doc=$root/usr/share/doc/kestrum-parabix
head -n 1 "$doc/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable (no Format line)"
grep -qx 'License: GPL-3+' "$doc/copyright" || fail "the copyright file names no GPL-3+"
gzip -cd "$doc/changelog.gz" | head -n 1 | grep -q "^kestrum-parabix ($(field Version)) " ||
    fail "changelog.gz does not start with version $(field Version)"

# Each manual page names its program and tells that it takes no options, and
# man formats it without a warning.
for page in "$root"/usr/share/man/man1/*.1.gz "$root"/usr/share/man/zh_CN/man1/*.1.gz; do
    program=$(basename "$page" .1.gz)
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: man warns: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | tr -s ' \n' '  ')
    grep -qF " $program - " <<<"$text" || fail "$page does not name $program"
    grep -qE 'takes no options|没有任何选项' <<<"$text" || fail "$page does not say it takes no options"
done

# The installed programs: no run-time search path, and hardened as Debian
# builds its packages.
for program in "$root"/usr/bin/*; do
    if readelf --dynamic "$program" | grep -E '\((RUNPATH|RPATH)\)' >&2; then
        fail "$program has a run-time search path"
    fi
done
# Control-flow protection is not asked for: Debian 12's C start-up files
# (crt1.o and crti.o of libc6-dev) carry no CET property, so the linker marks
# no program built on Debian 12 with it, whatever the compiler was told.
# Parabix makes no libc call whose buffer size the compiler can tell, even at
# fortify level 3 (its memcpy, memmove and memset calls come from Qt's and
# the standard library's inline code), so hardening-check finds only
# unprotected calls there; fortifying is checked on Kestrum, built with the
# same flags.
hardening-check --nocfprotection "$root/usr/bin/Kestrum" || fail "hardening-check Kestrum"
hardening-check --nocfprotection --nofortify "$root/usr/bin/Parabix" || fail "hardening-check Parabix"

# lintian, the tool Debian's maintainers check packages with: any tag it
# reports fails, at every level --pedantic shows (error, warning, info,
# pedantic, experimental). A tag the package must keep would be overridden
# in a lintian overrides file installed with it, with the reason beside it;
# there is none.
echo "lintian --pedantic:"
status=0
lintian --pedantic --display-info "$deb" >"$scratch/lintian.log" 2>&1 || status=$?
cat "$scratch/lintian.log"
# 1: lintian did not run through; 2: it found errors (its --fail-on default).
[ "$status" -ne 1 ] || fail "lintian did not run through"
! grep -qE '^[EWIPX]: ' "$scratch/lintian.log" || fail "lintian reports tags"

[ "$failures" -eq 0 ] || exit 1
echo "package checked"
