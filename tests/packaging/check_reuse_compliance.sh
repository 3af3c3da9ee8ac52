#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Checks the source tree with Debian's reuse (reuse lint):
# every file names its licence and copyright, in its own SPDX lines or through
# .reuse/dep5, and the text of every licence named is in LICENSES/. Files
# ignored by git (the build folders) are not looked at.
#   check_reuse_compliance.sh <source root>
set -euo pipefail
command -v reuse >/dev/null ||
    { echo "FAIL: reuse not found: install Debian's reuse package" >&2; exit 1; }
reuse --root "$1" lint
