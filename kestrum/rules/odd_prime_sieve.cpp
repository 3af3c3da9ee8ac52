// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/rules/odd_prime_sieve.h"

#include <algorithm>

OddPrimeSieve::OddPrimeSieve(std::uint32_t limit)
    : end_(limit < 3 ? 1 : std::uint64_t{limit} / 2 + 1) {
    // The base primes: every odd p with p * p <= limit, from a plain sieve of
    // their own (at most 2896 numbers for the largest listing).
    std::uint64_t root = 1;
    while ((root + 1) * (root + 1) <= limit) {
        ++root;
    }
    std::vector<std::uint8_t> small(root / 2 + 1, 0);
    for (std::uint64_t p = 3; p <= root; p += 2) {
        if (small[p / 2] != 0) {
            continue;
        }
        for (std::uint64_t multiple = p * p; multiple <= root; multiple += 2 * p) {
            small[multiple / 2] = 1;
        }
        basePrimes_.push_back(static_cast<std::uint32_t>(p));
        // The first multiple to mark is p * p: smaller ones have a smaller factor.
        nextMultiple_.push_back(p * p / 2);
    }
    composite_.resize(kSegmentSize);
}

bool OddPrimeSieve::nextSegment() {
    if (next_ >= end_) {
        return false;
    }
    start_ = next_;
    length_ = static_cast<std::size_t>(std::min<std::uint64_t>(kSegmentSize, end_ - start_));
    const std::uint64_t stop = start_ + length_;
    std::fill_n(composite_.begin(), length_, std::uint8_t{0});
    // Index j is 2j + 1; the odd multiples of p lie p indices apart.
    for (std::size_t b = 0; b < basePrimes_.size(); ++b) {
        std::uint64_t j = nextMultiple_[b];
        for (; j < stop; j += basePrimes_[b]) {
            composite_[j - start_] = 1;
        }
        nextMultiple_[b] = j;
    }
    next_ = stop;
    return true;
}
