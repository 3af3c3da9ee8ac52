// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/rules/entry_decision.h"

#include "kestrum/rules/is_prime.h"
#include "kestrum/rules/listings.h"
#include "kestrum/rules/whole_number.h"

#include <charconv>
#include <cstdint>
#include <optional>

SumOutcome decideSumEntry(double typed) {
    if (exceedsInputLimit(typed)) {
        return SumOutcome::LimitMessage;
    }
    const auto n = static_cast<float>(typed);
    const std::optional<std::int32_t> whole = toWholeNumber(n);
    // NaN passes the limit test but fails this comparison, so it gets EvenMessage. The bound is
    // checked on the unrounded float: 5.9 is refused although it is nearest to 6.
    if (n >= 6.0F && whole && *whole % 2 == 0) {
        return SumOutcome::List;
    }
    return SumOutcome::EvenMessage;
}

ProductOutcome decideProductEntry(double typed) {
    if (exceedsInputLimit(typed)) {
        return ProductOutcome::LimitMessage;
    }
    // 9 gives List, as 3 divides it and 3 <= 4.5; 7 gives PrimeMessage.
    return IsPrime(static_cast<float>(typed)) ? ProductOutcome::PrimeMessage : ProductOutcome::List;
}

std::string inputLimitDigits() {
    // The limit is a whole number well inside 32 bits.
    static_assert(kInputLimit == static_cast<float>(static_cast<std::uint32_t>(kInputLimit)));
    // Eight digits fit easily; to_chars writes no terminator, so the string is built up to the
    // returned end.
    char digits[16];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(kInputLimit)).ptr;
    return std::string(digits, end);
}
