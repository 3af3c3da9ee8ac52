// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The odd primes up to a bound, sieved segment by segment (Eratosthenes over
// the odd numbers only, a bit each): one segment of kSegmentWords * 64 odd
// numbers at a time, with the primes up to the square root of the bound. A
// segment (32 KiB) stays in the processor's fastest cache while it is sieved
// and read, and the memory stays that small at any bound.
//
// A segment starts as a copy of fixed patterns that hold the multiples of the
// primes up to kLargestPresieved, so only the larger primes are marked one
// multiple at a time; its primes are then read out by bit scans and handed
// over together. Made by each listing for its own loop, so no table outlives
// the call.
//
//   OddPrimeSieve sieve(limit);
//   while (sieve.nextSegment()) {
//       for (std::uint32_t p : sieve.segmentPrimes()) { use(p); }
//   }
class OddPrimeSieve {
public:
    // The odd numbers 3 <= v <= limit; a limit below 3 has no segment.
    explicit OddPrimeSieve(std::uint32_t limit);

    // Sieves the next segment; false when the last one has been read.
    bool nextSegment();

    // The primes of the segment last sieved, in increasing order (none in a
    // segment may be).
    [[nodiscard]] std::span<const std::uint32_t> segmentPrimes() const {
        return {primes_.get(), primeCount_};
    }

    static constexpr std::size_t kSegmentWords = 4096;
    // The primes whose multiples the patterns hold.
    static constexpr std::uint32_t kLargestPresieved = 23;
    // The primes of a word read out without a branch.
    static constexpr unsigned kPrimesReadAtOnce = 12;

private:
    void markLargerPrimes(std::uint64_t start, std::uint64_t stop);
    void readPrimes(std::uint64_t start, std::uint64_t stop);

    // Odd numbers are counted by their index j, for 2j + 1; bit j % 64 of
    // word j / 64 of the segment is set for a number with an odd divisor other
    // than 1 and itself, or for 1.
    std::uint64_t next_ = 0; // the index where the next segment starts
    std::uint64_t end_;      // one past the index of the last odd number
    // The odd primes above kLargestPresieved up to the square root of the
    // limit, and for each the index of its next odd multiple still to be
    // marked.
    std::vector<std::uint32_t> basePrimes_;
    std::vector<std::uint64_t> nextMultiple_;
    std::vector<std::uint64_t> composite_;
    std::unique_ptr<std::uint32_t[]> primes_;
    std::size_t primeCount_ = 0;
};
