#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

# Installs what is missing, builds, and starts a program:
#   ./run.sh            Kestrum (the Goldbach demonstrator)
#   ./run.sh Parabix    the quadratic plotter
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
program=${1:-Kestrum}
case "$program" in
Kestrum | kestrum) target=Kestrum dir=kestrum ;;
Parabix | parabix) target=Parabix dir=parabix ;;
*) echo "usage: $0 [Kestrum|Parabix]" >&2; exit 2 ;;
esac

scripts/setup-debian.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target "$target" -j"$(nproc)"
exec "build/$dir/$target"
