#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Fails when a C++ file of the tree is not formatted as .clang-format says:
#   check_clang_format.sh <source root>
# The files are those of the folders that hold C++ (a build folder inside the
# tree is none of them), so the check runs alike in a clone and in an
# unpacked source tarball.
set -eu
cd "$1"
find common kestrum parabix packaging tests bench fuzz tools \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
    sort -z | xargs -0 clang-format --dry-run -Werror
