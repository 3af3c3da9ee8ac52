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

// Out of line on purpose: with no call inside, p and the table stay in
// registers while the loop steps over the composites.
float OddPrimeSieve::stepToPrime(float p, float end) const {
    while (p <= end && !isOddPrime(static_cast<std::uint32_t>(p))) {
        p = p + 2.0F;
    }
    return p;
}
