// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "bench/kestrum_rules/kept_lines.h"
#include "bench/kestrum_rules/listing_inputs.h"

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

BENCHMARK_TEMPLATE(BM_ListSums, LineText)->Apply(sumsInputs)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ListSums, LineVector)
    ->Arg(200000)
    ->Arg(1000000)
    ->Arg(16777216)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ListProducts, LineText)->Apply(productsInputs)->Unit(benchmark::kMicrosecond);
