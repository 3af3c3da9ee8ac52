#pragma once

#include <cstdint>
#include <vector>

// The odd primes up to a bound, sieved once when constructed (Eratosthenes
// over the odd numbers only). Made by each listing for its own loop, so no
// table outlives the call.
class OddPrimeSieve {
public:
    // Sieves the odd numbers 3 <= v <= limit; a limit below 3 sieves nothing.
    explicit OddPrimeSieve(std::int32_t limit);

    // True when the odd number `odd` (3 <= odd <= limit) is prime.
    bool IsOddPrime(std::int32_t odd) const {
        return !composite_[static_cast<std::size_t>(odd / 2)];
    }

private:
    // composite_[j] tells whether 2j + 1 has an odd divisor other than 1 and itself.
    std::vector<bool> composite_;
};
