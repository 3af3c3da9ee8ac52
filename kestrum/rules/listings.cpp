// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/rules/listings.h"

#include "kestrum/rules/odd_prime_sieve.h"
#include "kestrum/rules/whole_number.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

// Both listings loop p = 3, 5, 7, ... in float while p <= end. For
// n <= kInputLimit the bound end is at most 2^23, so p stays an odd whole
// number that float holds exactly and p + 2 is exact: the loop tries every
// odd whole number from 3 up to the last one not above end, and ends on the
// next odd number. IsPrime(p) of such a p is true exactly when p is prime (3
// is below 4, hence prime; from 5 on, p rounds to itself and its smallest
// divisor is compared with p / 2). So the loops are run on whole numbers,
// with a prime table or a factorisation in place of IsPrime, and only the
// values they leave behind and hand over are floats.

namespace {

// The last odd p >= 3 with p <= end, nothing when the loop does not run
// (end below 3, NaN). `end` is at most 2^23.
std::optional<std::uint32_t> lastOddTried(float end) {
    if (!(end >= 3.0F)) {
        return std::nullopt;
    }
    const auto last = static_cast<std::uint32_t>(end);
    return last % 2 == 0 ? last - 1 : last;
}

// Where the loop value ends: on the odd number after the last one tried, or
// on 3 when the loop does not run.
float loopEnd(std::optional<std::uint32_t> lastTried) {
    return lastTried ? static_cast<float>(*lastTried + 2) : 3.0F;
}

// Whether an odd number is divisible by the odd d, without a division: with
// inverse * d = 1 modulo 2^32, m * inverse modulo 2^32 runs over 0, 1, ...,
// (2^32 - 1) / d exactly for the multiples m = 0, d, 2d, ... of d.
struct OddDivisor {
    std::uint32_t d;
    std::uint32_t inverse;
    std::uint32_t mostQuotient;

    explicit OddDivisor(std::uint32_t odd)
        : d(odd), inverse(odd), mostQuotient(std::numeric_limits<std::uint32_t>::max() / odd) {
        // d * d = 1 modulo 8; each step doubles the low bits that are right.
        for (int step = 0; step < 4; ++step) {
            inverse *= 2U - odd * inverse;
        }
    }
    [[nodiscard]] bool divides(std::uint32_t m) const { return m * inverse <= mostQuotient; }
};

// The largest prime among the odd numbers 3 <= p <= last: 3 at least. An odd
// p is prime when no odd prime d with d * d <= p divides it; those up to the
// square root of `last` are sieved once for every p tried.
std::uint32_t largestPrimeUpTo(std::uint32_t last) {
    std::vector<OddDivisor> divisors;
    OddPrimeSieve small(static_cast<std::uint32_t>(std::sqrt(static_cast<double>(last))));
    while (small.nextSegment()) {
        for (const std::uint32_t d : small.segmentPrimes()) {
            divisors.emplace_back(d);
        }
    }
    const auto isPrime = [&divisors](std::uint32_t p) {
        for (const OddDivisor &divisor : divisors) {
            if (divisor.d * divisor.d > p) {
                break;
            }
            if (divisor.divides(p)) {
                return false;
            }
        }
        return true;
    };
    std::uint32_t p = last;
    while (!isPrime(p)) {
        p -= 2;
    }
    return p;
}

} // namespace

bool exceedsInputLimit(double value) {
    return value > static_cast<double>(kInputLimit);
}

float secondTerm(Listing listing, float n, float p) {
    return listing == Listing::Sums ? n - p : n / p;
}

// One sieve up to the bound answers the prime test for every p of the loop,
// in the loop's order, with work that grows about linearly with n, where trial
// division by every i up to p / 2 grows with its square.
void listSumPrimes(float n, float &candidate, float &partner, const PrimeSink &sink) {
    // NaN needs no case of its own: no comparison with its half holds.
    const std::optional<std::uint32_t> last =
        exceedsInputLimit(n) ? std::nullopt : lastOddTried(n / 2.0F);
    if (last) {
        OddPrimeSieve primes(*last);
        while (primes.nextSegment()) {
            const std::span<const std::uint32_t> run = primes.segmentPrimes();
            if (!run.empty()) {
                const auto term = static_cast<float>(run.back());
                candidate = term;
                partner = n - term;
                sink(run);
            }
        }
    }
    candidate = loopEnd(last);
}

// A line needs k = n / p whole in float, and that happens exactly when n is a
// whole number m and p divides m; so the lines are the odd prime factors of m
// up to the bound, found by factoring m (up to its square root, 4096 at most).
//
// Why no other p gives a whole k: the loop runs only when m >= 6 and tries
// no p above m / 2, so n / p > 1 and k >= 1. Let k = fl(n / p) be the whole
// number q, of binary exponent e (2^e <= q < 2^(e+1)). Rounding moved n / p by
// at most half a unit in the last place of q: |n / p - q| <= 2^(e-24), so
// |n - pq| <= p * 2^(e-24) <= pq * 2^-24, where pq is a whole number, and
// p * 2^e <= pq.
// - n whole: n - pq is a whole number. Were it not 0, |n - pq| >= 1 would need
//   p * 2^e >= 2^24, while p * 2^e <= pq <= n + 1 <= 2^24 + 1. An odd p >= 3
//   times 2^e is no power of two, and odd only for e = 0, when p would be
//   2^24 + 1, far above the bound 2^23. So n = pq.
// - n not whole: then n < 2^23, say 2^f <= n < 2^(f+1); n is a multiple of
//   2^(f-23) and no whole number, so |n - pq| >= 2^(f-23). That needs
//   p * 2^e >= 2^(f+1), yet p * 2^e <= pq <= n * (1 + 2^-23) < 2^(f+1) + 1,
//   and p * 2^e is never the power of two 2^(f+1) itself. So a fraction lists
//   nothing.
// The quotient of every prime tried, the last one left in `partner`, is that
// of the largest prime up to the bound.
void listProductPrimes(float n, float &candidate, float &partner, const PrimeSink &sink) {
    // NaN cannot be rounded to a whole number, nor can values below -2^31,
    // whose bound would lie far below 3: the loop would not run for them.
    const std::optional<std::int32_t> whole = toWholeNumber(n);
    // The bound is the whole number halved with truncation, made a float.
    const std::int32_t half = whole ? *whole / 2 : 0;
    const std::optional<std::uint32_t> last =
        exceedsInputLimit(n) || !whole ? std::nullopt : lastOddTried(static_cast<float>(half));
    if (last) {
        const auto hand = [&](std::uint32_t p) {
            const auto term = static_cast<float>(p);
            candidate = term;
            partner = n / term;
            sink(std::span<const std::uint32_t>(&p, 1));
        };
        if (static_cast<float>(*whole) == n) {
            auto rest = static_cast<std::uint32_t>(*whole);
            while (rest % 2 == 0) {
                rest /= 2;
            }
            for (std::uint32_t p = 3; p * p <= rest; p += 2) {
                if (rest % p == 0) {
                    hand(p);
                    do {
                        rest /= p;
                    } while (rest % p == 0);
                }
            }
            // What is left has no divisor up to its square root: a prime, or 1.
            if (rest > 1 && rest <= *last) {
                hand(rest);
            }
        }
        partner = n / static_cast<float>(largestPrimeUpTo(*last));
    }
    candidate = loopEnd(last);
}

void listPrimes(Listing listing, float n, float &candidate, float &partner, const PrimeSink &sink) {
    if (listing == Listing::Sums) {
        listSumPrimes(n, candidate, partner, sink);
    } else {
        listProductPrimes(n, candidate, partner, sink);
    }
}
