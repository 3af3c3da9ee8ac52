#include "is_prime.h"

#include "whole_number.h"

#include <cmath>
#include <cstdint>

// The rule, read as a loop: h = x / 2 in float; try i = 2, 3, ... while i <= h
// and stop at the first i that divides m = x rounded to a whole number; the
// answer is whether i ended above h. So the answer is "d > h", where d is the
// smallest divisor >= 2 of m, and false as soon as some divisor lies at or
// below h.
//
// Below 4, h is below 2 and the loop never runs: the answer is true without
// rounding x (this also covers every negative value, -infinity and tiny
// values). NaN gives h = NaN, no comparison with it holds, so the loop never
// runs and "2 > NaN" is false.
//
// From 4 on, m >= 4 and d is found by trial division up to sqrt(m): either a
// divisor turns up there, which is the smallest one, or m has no divisor below
// its square root and d = m itself. Comparing that d with h gives the loop's
// answer without trying every i up to h.
//
// Values that cannot be rounded to 32 bits (2^31 and more, +infinity) are
// even whole numbers in float, or the limit of them: 2 divides them and
// 2 <= h, so they are not prime.
bool IsPrime(float x) {
    const float h = x / 2.0F;
    if (!(h >= 2.0F)) {
        return !std::isnan(h);
    }
    const std::optional<std::int32_t> whole = ToWholeNumber(x);
    if (!whole) {
        return false;
    }
    const std::int64_t m = *whole;
    std::int64_t smallestDivisor = m;
    for (std::int64_t i = 2; i * i <= m; ++i) {
        if (m % i == 0) {
            smallestDivisor = i;
            break;
        }
    }
    return static_cast<double>(smallestDivisor) > static_cast<double>(h);
}
