// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kestrum {

// The prime terms of the results list's lines, 4 bytes each, in blocks of a
// fixed size. A block is never moved nor copied as the list grows, and its
// pages are touched only as primes are written into it, so the memory held
// follows the number of lines, without the spare half that a doubling
// array keeps and the copies it makes.
class HeldPrimes {
public:
    // Appends the primes in their order.
    void pushAll(std::span<const std::uint32_t> primes);
    [[nodiscard]] std::uint32_t operator[](std::size_t index) const {
        return blocks_[index / kBlockSize][index % kBlockSize];
    }
    [[nodiscard]] std::size_t size() const { return size_; }
    // Removes every prime and gives their memory back.
    void clear();

private:
    // 2^18 primes, 1 MiB.
    static constexpr std::size_t kBlockSize = std::size_t{1} << 18;

    void addBlock();

    std::vector<std::unique_ptr<std::uint32_t[]>> blocks_;
    std::size_t size_ = 0;
};

} // namespace kestrum
