// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "bench/kestrum_rules/listing_inputs.h"
#include "bench/kestrum_rules/products_floor.h"
#include "kestrum/rules/listings.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>

// The listings as the program runs them, up to the input limit: the primes of
// the lines, which the results list keeps.

namespace {

// The primes alone, as the results list takes them: no line is formatted.
void BM_ListSumPrimes(benchmark::State &state) {
    const auto n = static_cast<float>(state.range(0));
    std::size_t count = 0;
    for (auto _ : state) {
        count = 0;
        float candidate = 0.0F;
        float partner = 0.0F;
        listSumPrimes(n, candidate, partner,
                      [&count](std::span<const std::uint32_t> run) { count += run.size(); });
        benchmark::DoNotOptimize(candidate);
        benchmark::DoNotOptimize(partner);
    }
    state.counters["lines"] = static_cast<double>(count);
}

// The floor of ListProducts: the factors and the largest prime up to n / 2
// found plainly (products_floor.h).
void BM_PlainFactorsAndLargestPrime(benchmark::State &state) {
    const auto n = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(factorPlainly(n));
    }
}

} // namespace

BENCHMARK(BM_ListSumPrimes)->Arg(1000000)->Arg(16777216)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
BENCHMARK(BM_PlainFactorsAndLargestPrime)->Apply(productsInputs)->Unit(benchmark::kMicrosecond);
