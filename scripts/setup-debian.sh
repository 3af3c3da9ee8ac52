#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Installs the Debian packages that are missing for the given purpose:
#   scripts/setup-debian.sh run    build and start the programs
#   scripts/setup-debian.sh test   also run the tests
#   scripts/setup-debian.sh windows  build Windows and run it under Wine
#                                    (scripts/build-windows.sh)
# With --check first (scripts/setup-debian.sh --check windows) it installs
# nothing: it names what is missing on standard error and exits with 1.
set -euo pipefail
check=false
if [ "${1:-}" = --check ]; then
    check=true
    shift
fi
purpose=${1:-run}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

wanted=()
while read -r when package; do
    case "$when" in
    run) wanted+=("$package") ;;
    test) [ "$purpose" = test ] && wanted+=("$package") ;;
    windows) [ "$purpose" = windows ] && wanted+=("$package") ;;
    esac
done < <(grep -v '^#' "$here/debian-packages.txt")

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if $check; then
    echo "Debian packages missing (apt-get install them): ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
