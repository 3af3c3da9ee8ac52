#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Copies the source tree's own files into a new folder: in a clone, the files
# git knows (tracked, and untracked ones it does not ignore); in a tree
# without git (an unpacked release tarball), every file but the build
# folders, which are any folders holding a CMakeCache.txt, wherever they lie.
#   copy_source_tree.sh <source root> <new folder>
set -euo pipefail
source=$(cd "$1" && pwd -P)
target=$2
mkdir -p "$target"
if top=$(git -C "$source" rev-parse --show-toplevel 2>/dev/null) && [ "$top" = "$source" ]; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard |
        xargs -0 -r tar -c --no-recursion --ignore-failed-read) | tar -x -C "$target"
else
    build_folders=()
    while IFS= read -r cache; do
        build_folders+=(--exclude="./$(dirname "${cache#"$source"/}")")
    done < <(find "$source" -mindepth 2 -name CMakeCache.txt)
    (cd "$source" && tar -c "${build_folders[@]}" .) | tar -x -C "$target"
fi
