// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "bench/kestrum_rules/products_floor.h"

namespace {

// Counts the distinct odd primes that divide n, then steps down the odd numbers from its half
// until trial division meets a prime.
bool oddIsPrime(std::uint32_t odd) {
    for (std::uint32_t d = 3; d * d <= odd; d += 2) {
        if (odd % d == 0) {
            return false;
        }
    }
    return true;
}

} // namespace

PlainProducts factorPlainly(std::uint32_t n) {
    const std::uint32_t half = n / 2;
    PlainProducts found{0, 0};
    std::uint32_t rest = n;
    while (rest % 2 == 0 && rest > 0) {
        rest /= 2;
    }
    for (std::uint32_t p = 3; p * p <= rest; p += 2) {
        if (rest % p == 0) {
            ++found.factors;
            while (rest % p == 0) {
                rest /= p;
            }
        }
    }
    // What is left of a positive n is 1 or one last prime; a prime n exceeds its half and is not
    // counted. For 15, 3 leaves 5, within 7: two factors.
    found.factors += rest > 1 && rest <= half ? 1 : 0;
    for (std::uint32_t odd = half % 2 == 0 ? half - 1 : half; odd >= 3; odd -= 2) {
        if (oddIsPrime(odd)) {
            found.largestPrime = odd;
            break;
        }
    }
    return found;
}
