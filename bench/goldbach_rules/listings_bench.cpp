#include "bench/goldbach_rules/kept_lines.h"

// The listings as the program runs them, up to the input limit.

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
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
