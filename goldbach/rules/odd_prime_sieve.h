#pragma once

#include <cstdint>
#include <vector>

// The odd primes up to a bound, sieved once when constructed (Eratosthenes
// over the odd numbers only). Made by each listing for its own loop, so no
// table outlives the call.
class OddPrimeSieve {
public:
    // Sieves the odd numbers 3 <= v <= limit; a limit below 3 sieves nothing.
    explicit OddPrimeSieve(std::uint32_t limit);

    // True when the odd number `odd` (3 <= odd <= limit) is prime.
    bool isOddPrime(std::uint32_t odd) const { return composite_[odd / 2] == 0; }

    // Steps p = p + 2 in float, as a loop over odd values does, from an odd
    // whole p >= 3 until p is prime or above `end` (end <= limit); returns
    // where it stopped.
    float stepToPrime(float p, float end) const;

private:
    // Entry j tells whether 2j + 1 has an odd divisor other than 1 and itself.
    // A byte each: marking is a plain store, and the table of the largest
    // listing (2^22 entries) is still only 4 MiB.
    std::vector<std::uint8_t> composite_;
};
