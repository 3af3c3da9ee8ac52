#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Checks the source tree with Debian's reuse (reuse lint):
# every file names its licence and copyright, in its own SPDX lines or through
# .reuse/dep5, and the text of every licence named is in LICENSES/. Only the
# tree's own files are looked at, never a build folder: in a clone reuse
# leaves out what git ignores; in a tree without git (an unpacked release
# tarball, perhaps with its build folder inside, as Debian builds) the tree
# is linted in a copy without the build folders (copy_source_tree.sh).
#   check_reuse_compliance.sh <source root> <scratch folder>
set -euo pipefail
command -v reuse >/dev/null ||
    { echo "FAIL: reuse not found: install Debian's reuse package" >&2; exit 1; }
source=$(cd "$1" && pwd -P)
scratch=$2
if top=$(git -C "$source" rev-parse --show-toplevel 2>/dev/null) && [ "$top" = "$source" ]; then
    exec reuse --root "$source" lint
fi
rm -rf "$scratch"
"$(dirname "${BASH_SOURCE[0]}")/copy_source_tree.sh" "$source" "$scratch/tree"
reuse --root "$scratch/tree" lint
