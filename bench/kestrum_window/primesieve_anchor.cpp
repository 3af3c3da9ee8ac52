// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "bench/kestrum_window/prime_anchors.h"

#include <primesieve.hpp>

void keepOddPrimesByPrimesieve(std::uint32_t limit, std::vector<std::uint32_t> &primes) {
    primes.clear();
    primesieve::generate_primes(3, limit, &primes);
}
