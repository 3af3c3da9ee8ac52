#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and
# runs every test through ctest; the GUI tests run in a private Xvfb server.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

scripts/setup-debian.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON
cmake --build build -j"$(nproc)"
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" \
    ctest --test-dir build --output-on-failure -j"$(nproc)"
