// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "bench/kestrum_window/prime_anchors.h"

#include <bit>
#include <cstddef>

void keepOddPrimesByBitSieve(std::uint32_t limit, std::vector<std::uint32_t> &primes) {
    primes.clear();
    if (limit < 3) {
        return;
    }
    // Bit j stands for the odd number 2j + 1; a set bit is a composite.
    const std::uint64_t count = std::uint64_t{limit} / 2 + 1;
    std::vector<std::uint64_t> composite((count + 63) / 64, 0);
    for (std::uint64_t p = 3; p * p <= limit; p += 2) {
        if ((composite[p / 2 / 64] >> (p / 2 % 64) & 1U) != 0) {
            continue;
        }
        for (std::uint64_t j = p * p / 2; j < count; j += p) {
            composite[j / 64] |= std::uint64_t{1} << (j % 64);
        }
    }
    composite[0] |= 1U; // 1 is no prime
    for (std::size_t w = 0; w < composite.size(); ++w) {
        std::uint64_t open = ~composite[w];
        while (open != 0) {
            const std::uint64_t j = w * 64 + static_cast<std::uint64_t>(std::countr_zero(open));
            if (j >= count) {
                break;
            }
            primes.push_back(static_cast<std::uint32_t>(2 * j + 1));
            open &= open - 1;
        }
    }
}
