// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

// The numbers a listing is measured at, from a small one to the largest the
// program takes (->Apply(sumsInputs)): 2^24 for "验证1", and for "验证2"
// 2^24 - 1, the largest odd input, for which every prime up to its half is
// tried.
inline void sumsInputs(benchmark::internal::Benchmark *benchmark) {
    for (const std::int64_t n : {10000, 100000, 200000, 1000000, 16777216}) {
        benchmark->Arg(n);
    }
}

inline void productsInputs(benchmark::internal::Benchmark *benchmark) {
    for (const std::int64_t n : {10000, 100000, 200000, 1000000, 16777215}) {
        benchmark->Arg(n);
    }
}
