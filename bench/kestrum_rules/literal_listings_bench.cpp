// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "bench/kestrum_rules/kept_lines.h"
#include "tests/kestrum/rules/literal_oracle.h"

// The listings' loops as written, with trial division to the half for every
// candidate: the baseline the fast listings are measured against.

namespace {

void BM_LiteralListSums(benchmark::State &state) {
    runKeepingLines<LineText>(state,
                              [](float n, float &candidate, float &partner, const LineSink &sink) {
                                  literalListSums(n, candidate, partner, sink);
                              });
}

void BM_LiteralListProducts(benchmark::State &state) {
    runKeepingLines<LineText>(state,
                              [](float n, float &candidate, float &partner, const LineSink &sink) {
                                  literalListProducts(n, candidate, partner, sink);
                              });
}

} // namespace

BENCHMARK(BM_LiteralListSums)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiteralListProducts)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
