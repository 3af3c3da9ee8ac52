// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/rules/odd_prime_sieve.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

namespace {

// The odd multiples of a few primes as bits, as in a segment: bit i stands
// for 2i + 1 and is set when one of the primes divides it. The pattern repeats
// every `period` bits, the product of the primes; it is written a word
// further, so that 64 bits can be read from any place in the first period.
template <std::uint32_t... kPrimes> struct MultiplesPattern {
    static constexpr std::uint32_t period = (kPrimes * ...);
    static constexpr std::size_t words = period / 64 + 2;

    static constexpr std::array<std::uint64_t, words> make() {
        std::array<std::uint64_t, words> bits{};
        for (const std::uint32_t p : {kPrimes...}) {
            // 2i + 1 = p (2k + 1) for i = p k + (p - 1) / 2.
            for (std::uint64_t i = (p - 1) / 2; i < words * 64; i += p) {
                bits[i / 64] |= std::uint64_t{1} << (i % 64);
            }
        }
        return bits;
    }
    static constexpr std::array<std::uint64_t, words> bits = make();

    // The 64 bits from bit `at` on, at < period.
    static std::uint64_t read(std::uint32_t at) {
        const std::uint32_t word = at / 64;
        const std::uint32_t shift = at % 64;
        // Two shifts for the upper word, so that a shift of 0 takes nothing.
        return bits[word] >> shift | bits[word + 1] << (63 - shift) << 1;
    }
};

using SmallPrimesPattern = MultiplesPattern<3, 5, 7, 11, 13>;

// The numbers of one period that the pattern leaves open.
constexpr std::uint64_t openInPeriod() {
    std::uint64_t open = 0;
    for (std::uint32_t i = 0; i < SmallPrimesPattern::period; ++i) {
        open += (SmallPrimesPattern::bits[i / 64] >> (i % 64) & 1U) == 0 ? 1 : 0;
    }
    return open;
}

// Fills `words` words from the index `start` (a multiple of 64) with the
// pattern's multiples.
using NextPrimesPattern = MultiplesPattern<17, 19, 23>;

void copyPattern(std::uint64_t *segment, std::size_t words, std::uint64_t start) {
    constexpr std::uint32_t kPeriod = SmallPrimesPattern::period;
    constexpr std::uint32_t kNextPeriod = NextPrimesPattern::period;
    auto at = static_cast<std::uint32_t>(start % kPeriod);
    auto nextAt = static_cast<std::uint32_t>(start % kNextPeriod);
    for (std::size_t w = 0; w < words; ++w) {
        segment[w] = SmallPrimesPattern::read(at) | NextPrimesPattern::read(nextAt);
        at += 64;
        at = at >= kPeriod ? at - kPeriod : at;
        nextAt += 64;
        nextAt = nextAt >= kNextPeriod ? nextAt - kNextPeriod : nextAt;
    }
}

constexpr std::array<std::uint32_t, 8> kPresievedPrimes = {3, 5, 7, 11, 13, 17, 19, 23};
static_assert(kPresievedPrimes.back() == OddPrimeSieve::kLargestPresieved);

// Marks the odd multiples of p at the indices j, j + p, j + 2p, ... below
// `length` in a segment of `length` bits, read as bytes; returns the first
// index at or past `length`. Eight multiples span p bytes and fall on the
// same eight bits of their bytes each time: with kFirstBit = j % 8 and
// kStep = p % 8 fixed, the k-th of them is bit (kFirstBit + k kStep) % 8 of
// byte k (p / 8) + (kFirstBit + k kStep) / 8, so each is one OR of a
// constant into a byte.
template <unsigned kFirstBit, unsigned kStep>
std::uint64_t markOctets(std::uint8_t *segment, std::uint64_t j, std::uint64_t p,
                         std::uint64_t length) {
    constexpr auto bit = [](unsigned k) {
        return static_cast<std::uint8_t>(1U << ((kFirstBit + k * kStep) % 8));
    };
    constexpr auto carry = [](unsigned k) { return (kFirstBit + k * kStep) / 8; };
    const std::uint64_t q = p / 8;
    // The last of the eight lies 7q + carry(7) bytes after the first.
    const std::uint64_t span = 7 * q + carry(7);
    const std::uint64_t bytes = length / 8;
    std::uint64_t at = j / 8;
    if (bytes > span) {
        for (; at < bytes - span; at += p) {
            std::uint8_t *const first = segment + at;
            first[carry(0)] |= bit(0);
            first[q + carry(1)] |= bit(1);
            first[2 * q + carry(2)] |= bit(2);
            first[3 * q + carry(3)] |= bit(3);
            first[4 * q + carry(4)] |= bit(4);
            first[5 * q + carry(5)] |= bit(5);
            first[6 * q + carry(6)] |= bit(6);
            first[7 * q + carry(7)] |= bit(7);
        }
    }
    j = at * 8 + kFirstBit;
    for (; j < length; j += p) {
        segment[j / 8] |= static_cast<std::uint8_t>(1U << (j % 8));
    }
    return j;
}

using MarkOctets = std::uint64_t (*)(std::uint8_t *, std::uint64_t, std::uint64_t, std::uint64_t);

template <unsigned kFirstBit> constexpr std::array<MarkOctets, 4> markersFrom() {
    return {markOctets<kFirstBit, 1>, markOctets<kFirstBit, 3>, markOctets<kFirstBit, 5>,
            markOctets<kFirstBit, 7>};
}

// The marker for j % 8 and p % 8 (odd): kMarkers[j % 8][p % 8 / 2].
constexpr std::array<std::array<MarkOctets, 4>, 8> kMarkers = {
    markersFrom<0>(), markersFrom<1>(), markersFrom<2>(), markersFrom<3>(),
    markersFrom<4>(), markersFrom<5>(), markersFrom<6>(), markersFrom<7>()};

} // namespace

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
        if (p > kLargestPresieved) {
            basePrimes_.push_back(static_cast<std::uint32_t>(p));
            // The first multiple to mark is p * p: smaller ones have a smaller factor.
            nextMultiple_.push_back(p * p / 2);
        }
    }
    const std::uint64_t words = std::min<std::uint64_t>(kSegmentWords, (end_ + 63) / 64);
    composite_.resize(static_cast<std::size_t>(words));
    // A segment's primes are among the numbers the pattern leaves open (and
    // the pattern's own primes), which are at most openInPeriod() in each
    // period it touches; the room for the values written past the last prime.
    const std::uint64_t mostPrimes =
        (words * 64 / SmallPrimesPattern::period + 2) * openInPeriod() + kPresievedPrimes.size();
    primes_ = std::make_unique_for_overwrite<std::uint32_t[]>(
        static_cast<std::size_t>(mostPrimes + kPrimesReadAtOnce));
}

bool OddPrimeSieve::nextSegment() {
    // Index 0, the number 1, is in the first segment but is not listed.
    if (next_ >= end_ || end_ <= 1) {
        return false;
    }
    const std::uint64_t start = next_;
    const std::uint64_t stop = std::min<std::uint64_t>(start + kSegmentWords * 64, end_);
    const auto words = static_cast<std::size_t>((stop - start + 63) / 64);
    copyPattern(composite_.data(), words, start);
    if (start == 0) {
        // The patterns mark their own primes too, which are prime, and leave
        // 1 open, which is not.
        for (const std::uint32_t p : kPresievedPrimes) {
            composite_[p / 2 / 64] &= ~(std::uint64_t{1} << (p / 2 % 64));
        }
        composite_[0] |= 1U;
    }
    markLargerPrimes(start, stop);
    readPrimes(start, stop);
    next_ = stop;
    return true;
}

void OddPrimeSieve::markLargerPrimes(std::uint64_t start, std::uint64_t stop) {
    // The words of the segment read as bytes: bit j % 8 of byte j / 8 is bit
    // j % 64 of word j / 64, the bytes of a word being in increasing order.
    static_assert(std::endian::native == std::endian::little);
    auto *const segment = reinterpret_cast<std::uint8_t *>(composite_.data());
    const std::uint64_t length = stop - start;
    // Index j is 2j + 1; the odd multiples of p lie p indices apart.
    for (std::size_t b = 0; b < basePrimes_.size(); ++b) {
        const std::uint64_t p = basePrimes_[b];
        const std::uint64_t j = nextMultiple_[b] - start;
        nextMultiple_[b] = kMarkers[j % 8][p % 8 / 2](segment, j, p, length) + start;
    }
}

namespace {

// A word's first kPrimesReadAtOnce primes are read without a branch, and the
// rest one by one: most words hold no more. Each step writes the number of
// the lowest open bit and moves on only if there was one; past the last, the
// value written is overwritten by the next or lies past the count (the top
// bit added keeps countr_zero defined, and changes nothing while a bit is
// open). Returns the count of primes written from `out` on.
[[gnu::always_inline]] inline std::size_t readOpenBits(const std::uint64_t *segment,
                                                       std::size_t words, std::uint64_t start,
                                                       std::uint32_t *out) {
    std::uint32_t *const begin = out;
    constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
    for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t open = ~segment[w];
        const auto first = static_cast<std::uint32_t>(2 * (start + 64 * w) + 1);
#pragma GCC unroll 16
        for (unsigned i = 0; i < OddPrimeSieve::kPrimesReadAtOnce; ++i) {
            *out = first + 2 * static_cast<std::uint32_t>(std::countr_zero(open | kTopBit));
            out += open != 0 ? 1 : 0;
            open &= open - 1;
        }
        while (open != 0) {
            *out++ = first + 2 * static_cast<std::uint32_t>(std::countr_zero(open));
            open &= open - 1;
        }
    }
    return static_cast<std::size_t>(out - begin);
}

// The same, for processors with BMI1 (most x86-64 since 2013), whose tzcnt
// and blsr take the lowest open bit's place and clear it in one instruction
// each: clearing the bits one after another is what the reading waits on.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
[[gnu::target("bmi")]] std::size_t readOpenBitsWithBmi(const std::uint64_t *segment,
                                                       std::size_t words, std::uint64_t start,
                                                       std::uint32_t *out) {
    return readOpenBits(segment, words, start, out);
}

std::size_t readOpenBitsPlain(const std::uint64_t *segment, std::size_t words, std::uint64_t start,
                              std::uint32_t *out) {
    return readOpenBits(segment, words, start, out);
}

using ReadOpenBits = std::size_t (*)(const std::uint64_t *, std::size_t, std::uint64_t,
                                     std::uint32_t *);

// Chosen once, for the processor the program runs on.
const ReadOpenBits kReadOpenBits =
    __builtin_cpu_supports("bmi") ? readOpenBitsWithBmi : readOpenBitsPlain;
#else
constexpr auto kReadOpenBits = readOpenBits;
#endif

} // namespace

void OddPrimeSieve::readPrimes(std::uint64_t start, std::uint64_t stop) {
    std::uint64_t *const segment = composite_.data();
    const auto words = static_cast<std::size_t>((stop - start + 63) / 64);
    // The bits past the last index are no numbers of the sieve.
    const auto tail = static_cast<unsigned>((stop - start) % 64);
    if (tail != 0) {
        segment[words - 1] |= ~std::uint64_t{0} << tail;
    }
    primeCount_ = kReadOpenBits(segment, words, start, primes_.get());
}
