#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors
#
# Checks the licences shipped in an unpacked Windows package:
#
#   check_windows_notices.sh <folder>   (the folder the zip holds)
#
# licenses/README.txt must name every program and DLL of the folder, by its
# path there (platforms/qwindows.dll), so that nothing can be shipped without
# its licence, and every licence file it names must be in licenses/.
set -euo pipefail
folder=$1
readme=$folder/licenses/README.txt
[ -f "$readme" ] || { echo "FAIL: $folder has no licenses/README.txt" >&2; exit 1; }
failures=0
while read -r file; do
    grep -qF -- "$file" "$readme" || {
        echo "FAIL: licenses/README.txt does not name $file" >&2
        failures=$((failures + 1))
    }
done < <(cd "$folder" && find . -type f \( -iname '*.dll' -o -iname '*.exe' \) | sed 's|^\./||' | sort)
while read -r notice; do
    [ -f "$folder/licenses/$notice" ] || {
        echo "FAIL: licenses/README.txt names $notice, which is not in licenses/" >&2
        failures=$((failures + 1))
    }
done < <(grep -oE '[A-Za-z0-9.+_-]+\.txt' "$readme" | sort -u)
[ "$failures" -eq 0 ] || exit 1
echo "$folder: licenses/README.txt names every program and DLL, and its licence files are there"
