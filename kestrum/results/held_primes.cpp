// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/results/held_primes.h"

#include <algorithm>

namespace kestrum {

void HeldPrimes::addBlock() {
    // Left unfilled: a page of the block is touched only once a prime is
    // written into it.
    blocks_.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(kBlockSize));
}

void HeldPrimes::pushAll(std::span<const std::uint32_t> primes) {
    while (!primes.empty()) {
        if (size_ == blocks_.size() * kBlockSize) {
            addBlock();
        }
        const std::size_t at = size_ % kBlockSize;
        const std::size_t taken = std::min(primes.size(), kBlockSize - at);
        std::copy_n(primes.begin(), taken, blocks_.back().get() + at);
        size_ += taken;
        primes = primes.subspan(taken);
    }
}

void HeldPrimes::clear() {
    blocks_.clear();
    blocks_.shrink_to_fit();
    size_ = 0;
}

} // namespace kestrum
