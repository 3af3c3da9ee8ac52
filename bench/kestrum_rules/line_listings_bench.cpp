// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "bench/kestrum_rules/kept_lines.h"

// The listings as lines, each formatted and kept (tests/kestrum/rules/
// listing_lines.h): what the tests hold the programs to, at the programs'
// speed plus the formatting.

namespace {

template <typename Keeper> void BM_ListSums(benchmark::State &state) {
    runKeepingLines<Keeper>(state, ListSums);
}

template <typename Keeper> void BM_ListProducts(benchmark::State &state) {
    runKeepingLines<Keeper>(state, ListProducts);
}

} // namespace

BENCHMARK_TEMPLATE(BM_ListSums, LineText)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Arg(16777216)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ListSums, LineVector)
    ->Arg(200000)
    ->Arg(1000000)
    ->Arg(16777216)
    ->Unit(benchmark::kMillisecond);
// 2^24 - 1 is the largest odd input: every prime up to its half is tried.
BENCHMARK_TEMPLATE(BM_ListProducts, LineText)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Arg(16777215)
    ->Unit(benchmark::kMicrosecond);
