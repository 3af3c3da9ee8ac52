// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "tests/kestrum/rules/listing_lines.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Where a benchmark keeps the lines a listing hands over.
//
// LineText: one text with a newline after each line, as a log or a text box
// would hold them; costs little beyond the listing itself.
// LineVector: one string per line in a vector, a heap block for each line
// longer than the short-string buffer.
struct LineText {
    std::string text;
    std::size_t count = 0;
    void keep(const std::string &line) {
        text += line;
        text += '\n';
        ++count;
    }
    void clear() {
        text.clear();
        count = 0;
    }
};

struct LineVector {
    std::vector<std::string> lines;
    std::size_t count = 0;
    void keep(const std::string &line) {
        lines.push_back(line);
        ++count;
    }
    void clear() {
        lines.clear();
        count = 0;
    }
};

// Runs a listing on n = the benchmark's argument, keeping every line it hands
// over, and reports the number of lines per run. The keeper is emptied
// between runs but keeps its memory, as a list that is cleared and refilled
// would: the runs measure the listing, not the first touch of fresh pages.
template <typename Keeper, typename ListingCall>
void runKeepingLines(benchmark::State &state, ListingCall listing) {
    const auto n = static_cast<float>(state.range(0));
    std::size_t lineCount = 0;
    Keeper keeper;
    for (auto _ : state) {
        keeper.clear();
        float candidate = 0.0F;
        float partner = 0.0F;
        listing(n, candidate, partner, [&keeper](const std::string &line) { keeper.keep(line); });
        lineCount = keeper.count;
        benchmark::DoNotOptimize(keeper);
        benchmark::DoNotOptimize(candidate);
        benchmark::DoNotOptimize(partner);
    }
    state.counters["lines"] = static_cast<double>(lineCount);
}
