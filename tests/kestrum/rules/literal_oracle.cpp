// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/kestrum/rules/literal_oracle.h"

#include "kestrum/rules/number_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Nearest whole number, halves to even: the default rounding of nearbyint.
std::int32_t literalWholeNumber(float value) {
    const double rounded = std::nearbyint(static_cast<double>(value));
    // Written as a negated range test so that NaN, which fails both comparisons, also stops the
    // program instead of reaching the cast.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        std::abort();
    }
    return static_cast<std::int32_t>(rounded);
}

std::string literalLine(float n, float p, const char *operation, float k) {
    std::string line = NumberText(n);
    line += "=";
    line += NumberText(p);
    line += operation;
    line += NumberText(k);
    return line;
}

} // namespace

bool literalIsPrime(float x) {
    const float h = x / 2.0F;
    std::int64_t i = 2;
    // For 9 the half is 4.5: 2 leaves a remainder, 3 divides and breaks the loop with i still
    // within the half, so the answer is false.
    while (static_cast<double>(i) <= static_cast<double>(h)) {
        if (literalWholeNumber(x) % i == 0) {
            break;
        }
        i = i + 1;
    }
    // Below 4 the loop body never runs, so 2 and 3 count as prime, but so do 0, 1 and negative
    // values; the listings ask only from 3 up.
    return static_cast<double>(i) > static_cast<double>(h);
}

void literalListSums(float n, float &candidate, float &partner, const LineSink &sink,
                     const PrimeTest &isPrime) {
    const float end = n / 2.0F;
    candidate = 3.0F;
    // With n below 6 nothing is listed: candidate stays 3 and partner keeps the caller's value.
    while (candidate <= end) {
        if (isPrime(candidate)) {
            partner = n - candidate;
            sink(literalLine(n, candidate, "+", partner));
        }
        candidate = candidate + 2.0F;
    }
}

void literalListProducts(float n, float &candidate, float &partner, const LineSink &sink,
                         const PrimeTest &isPrime) {
    // The whole number halved with truncation, made a float.
    const std::int32_t half = literalWholeNumber(n) / 2;
    const float end = static_cast<float>(half);
    candidate = 3.0F;
    while (candidate <= end) {
        if (isPrime(candidate)) {
            // Set before the wholeness check, so it changes even without a line: 95 lists p = 5
            // and 19, yet ends with partner 95 / 47 and candidate 49.
            partner = n / candidate;
            if (static_cast<float>(std::floor(partner)) == partner) {
                sink(literalLine(n, candidate, "*", partner));
            }
        }
        candidate = candidate + 2.0F;
    }
}

bool LiteralPrimeMemo::operator()(float x) {
    constexpr float kLargestRemembered = 1 << 24;
    // Bounds the table to 2^24 + 1 bytes and keeps NaN and negative values away from the index
    // cast.
    if (!(x >= 0.0F && x <= kLargestRemembered)) {
        return literalIsPrime(x);
    }
    const auto index = static_cast<std::size_t>(x);
    // A fraction such as 2.5 would otherwise share the entry of 2.
    if (static_cast<float>(index) != x) {
        return literalIsPrime(x);
    }
    if (index >= answers_.size()) {
        answers_.resize(index + 1, 0);
    }
    if (answers_[index] == 0) {
        answers_[index] = literalIsPrime(x) ? 1 : 2;
    }
    return answers_[index] == 1;
}
