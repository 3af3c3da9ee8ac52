#include "listings.h"

#include "odd_prime_sieve.h"
#include "result_line.h"
#include "whole_number.h"

#include <cmath>
#include <cstdint>

// Both listings run the rule's own loop in float: p = 3, 5, 7, ... while
// p <= end, with every term computed and compared in single precision. Only
// the prime test of p is looked up instead of computed: for n <= kInputLimit
// the bound end is at most 2^23, so p stays an odd whole number that float
// holds exactly, and IsPrime(p) of such a p is true exactly when p is prime
// (3 is below 4, hence prime; from 5 on the rounded value is p itself). A
// sieve up to end answers that for every p of the loop with work that grows
// about linearly with n, where trial division by every i up to p / 2 would
// grow with its square.

bool ExceedsInputLimit(float n) {
    return n > kInputLimit;
}

bool AcceptsSumInput(float n) {
    const std::optional<std::int32_t> whole = ToWholeNumber(n);
    return n >= 6.0F && whole && *whole % 2 == 0;
}

void ListSums(float n, float &candidate, float &partner, const LineSink &sink) {
    const float end = n / 2.0F;
    candidate = 3.0F;
    // Above the limit nothing is listed; NaN lists nothing by itself, as
    // no comparison with its half holds.
    if (ExceedsInputLimit(n) || !(candidate <= end)) {
        return;
    }
    const OddPrimeSieve primes(static_cast<std::int32_t>(end));
    ResultLine line(n, '+');
    float p = candidate;
    for (; p <= end; p = p + 2.0F) {
        if (primes.IsOddPrime(static_cast<std::int32_t>(p))) {
            const float k = n - p;
            candidate = p;
            partner = k;
            sink(line.For(p, k));
        }
    }
    candidate = p;
}

void ListProducts(float n, float &candidate, float &partner, const LineSink &sink) {
    candidate = 3.0F;
    if (ExceedsInputLimit(n)) {
        return;
    }
    // NaN cannot be rounded; neither can values below -2^31, whose bound
    // would lie far below 3. Either way the loop would not run.
    const std::optional<std::int32_t> whole = ToWholeNumber(n);
    if (!whole) {
        return;
    }
    const float end = static_cast<float>(*whole / 2);
    if (!(candidate <= end)) {
        return;
    }
    const OddPrimeSieve primes(static_cast<std::int32_t>(end));
    ResultLine line(n, '*');
    float p = candidate;
    for (; p <= end; p = p + 2.0F) {
        if (primes.IsOddPrime(static_cast<std::int32_t>(p))) {
            const float k = n / p;
            candidate = p;
            partner = k;
            if (std::floor(k) == k) {
                sink(line.For(p, k));
            }
        }
    }
    candidate = p;
}
