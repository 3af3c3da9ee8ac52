// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/rules/is_prime.h"

#include "kestrum/rules/whole_number.h"

#include <cmath>
#include <cstdint>

// The rule, read as a loop: h = x / 2 in float; try i = 2, 3, ... while
// i <= h and stop at the first i that divides m, x rounded to a whole number;
// the answer is whether i ended above h.
//
// If 2 <= h fails, the loop never runs and the answer is "2 > h": true below
// 4 (every negative value, -infinity and tiny values among them), false for
// NaN, where no comparison holds. Nothing is rounded then.
//
// From h >= 2 on, x >= 4 and so m >= 4. Let d be the smallest divisor >= 2 of
// m. If d <= h, the loop stops at i = d, which is not above h: false. If
// d > h, no i up to h divides m, the loop ends on the first whole number above
// h: true. So the answer is "d > h", whatever the bound. Trial division by
// i = 2, 3, ... while i * i <= m finds d whenever d <= sqrt(m); if it finds
// none, m has no divisor up to its square root, so m is prime and d = m.
// Comparing that d with h gives the loop's answer without trying every i up
// to h.
//
// Values that cannot be rounded to 32 bits (2^31 and more, +infinity) are
// even whole numbers in float, or the limit of them: d = 2 <= h, not prime.
bool IsPrime(float x) {
    const float h = x / 2.0F;
    if (!(h >= 2.0F)) {
        return !std::isnan(h);
    }
    const std::optional<std::int32_t> whole = toWholeNumber(x);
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
