// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/held_primes.h"

namespace kestrum {

void HeldPrimes::addBlock() {
    // Left unfilled: a page of the block is touched only once a prime is
    // written into it.
    blocks_.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(kBlockSize));
}

void HeldPrimes::clear() {
    blocks_.clear();
    blocks_.shrink_to_fit();
    size_ = 0;
}

} // namespace kestrum
