// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The odd primes up to a bound, sieved segment by segment (Eratosthenes over
// the odd numbers only): one segment of kSegmentSize odd numbers at a time,
// with the primes up to the square root of the bound. Its memory stays that
// small at any bound, and a segment stays in the processor's fastest cache
// while it is sieved and read. Made by each listing for its own loop, so no
// table outlives the call.
//
//   OddPrimeSieve sieve(limit);
//   while (sieve.nextSegment()) {
//       for (std::size_t i = 0; i < sieve.segmentLength(); ++i) {
//           if (sieve.isPrimeInSegment(i)) { use(sieve.segmentOdd(i)); }
//       }
//   }
class OddPrimeSieve {
public:
    // The odd numbers 3 <= v <= limit; a limit below 3 has no segment.
    explicit OddPrimeSieve(std::uint32_t limit);

    // Sieves the next segment; false when the last one has been read.
    bool nextSegment();

    // The odd numbers of the segment: segmentOdd(0), segmentOdd(1), ...
    [[nodiscard]] std::size_t segmentLength() const { return length_; }
    [[nodiscard]] std::uint32_t segmentOdd(std::size_t i) const {
        return static_cast<std::uint32_t>(2 * (start_ + i) + 1);
    }
    [[nodiscard]] bool isPrimeInSegment(std::size_t i) const { return composite_[i] == 0; }

    static constexpr std::size_t kSegmentSize = 32768;

private:
    // Odd numbers are counted by their index j, for 2j + 1.
    std::uint64_t next_ = 1; // the index where the next segment starts: 3
    std::uint64_t end_;      // one past the index of the last odd number
    std::uint64_t start_ = 0;
    std::size_t length_ = 0;
    // The odd primes up to the square root of the limit, and for each the
    // index of its next odd multiple still to be marked.
    std::vector<std::uint32_t> basePrimes_;
    std::vector<std::uint64_t> nextMultiple_;
    // Entry i tells whether segmentOdd(i) has an odd divisor other than 1
    // and itself. A byte each: marking is a plain store.
    std::vector<std::uint8_t> composite_;
};
