// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/rules/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Whole values up to this magnitude print with all their digits.
constexpr float kPlainWholeLimit = 16777216.0F;

} // namespace

char *writeNumberText(char *first, float value) {
    // Whole values within the limit, negative zero included, print plain.
    const float magnitude = std::fabs(value);
    if (magnitude <= kPlainWholeLimit) {
        const auto whole = static_cast<std::uint32_t>(magnitude);
        if (static_cast<float>(whole) == magnitude) {
            *first = value < 0.0F ? '-' : ' ';
            return std::to_chars(first + 1, first + kNumberTextCapacity, whole).ptr;
        }
    }
    if (std::isnan(value)) {
        return std::copy_n(" NAN", 4, first);
    }
    *first = value < 0.0F ? '-' : ' ';
    char *const digits = first + 1;
    if (std::isinf(magnitude)) {
        return std::copy_n("INF", 3, digits);
    }
    // As printf's %.7G: at most 7 significant digits, trailing zeros dropped,
    // E form for decimal exponents below -4 or from 7 on.
    char *const last =
        std::to_chars(digits, first + kNumberTextCapacity, magnitude, std::chars_format::general, 7)
            .ptr;
    std::replace(digits, last, 'e', 'E');
    return last;
}
