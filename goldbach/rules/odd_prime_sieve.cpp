#include "odd_prime_sieve.h"

OddPrimeSieve::OddPrimeSieve(std::int32_t limit)
    : composite_(limit >= 3 ? static_cast<std::size_t>(limit / 2) + 1 : 1, false) {
    const std::int64_t top = limit;
    for (std::int64_t p = 3; p * p <= top; p += 2) {
        if (composite_[static_cast<std::size_t>(p / 2)]) {
            continue;
        }
        for (std::int64_t multiple = p * p; multiple <= top; multiple += 2 * p) {
            composite_[static_cast<std::size_t>(multiple / 2)] = true;
        }
    }
}
