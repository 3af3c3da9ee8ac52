#include "goldbach/rules/odd_prime_sieve.h"

OddPrimeSieve::OddPrimeSieve(std::uint32_t limit) : composite_(limit / 2 + 1, 0) {
    const std::uint64_t top = limit;
    for (std::uint64_t p = 3; p * p <= top; p += 2) {
        if (!isOddPrime(static_cast<std::uint32_t>(p))) {
            continue;
        }
        for (std::uint64_t index = p * p / 2; index <= top / 2; index += p) {
            composite_[index] = 1;
        }
    }
}

// Out of line on purpose: inlined into the listings' loops it makes them
// slower. goldbach_rules_bench, medians of 9 runs on one core (GCC 12,
// RelWithDebInfo): BM_ListSums<LineText>/16777216 40 ms out of line against
// 53 ms inlined, BM_ListProducts<LineText>/16777215 19 ms against 31 ms.
float OddPrimeSieve::stepToPrime(float p, float end) const {
    while (p <= end && !isOddPrime(static_cast<std::uint32_t>(p))) {
        p = p + 2.0F;
    }
    return p;
}
