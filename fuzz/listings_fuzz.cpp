// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Reads arbitrary bytes as an entry box's text, as the main window does, and
// holds the program's prime test and both listings against the rules' own
// loops, run literally, for every value up to 5,000 in magnitude: the same
// lines in the same order and the same last loop value and second term.
// Values beyond the input limit, and NaN, must list nothing at all.

#include "common/number_reading/text_to_number.h"
#include "kestrum/rules/is_prime.h"
#include "kestrum/rules/listings.h"
#include "tests/kestrum/rules/listing_comparison.h"
#include "tests/kestrum/rules/listing_lines.h"
#include "tests/kestrum/rules/literal_oracle.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr float kLargestCompared = 5000.0F;

[[noreturn]] void fail(float n, const char *what) {
    std::fprintf(stderr, "n = %.9g: %s\n", static_cast<double>(n), what);
    std::abort();
}

void checkNothingListed(float n) {
    float candidate = 0.0F;
    float partner = 0.0F;
    bool listed = false;
    const LineSink sink = [&listed](const std::string &) { listed = true; };
    ListSums(n, candidate, partner, sink);
    ListProducts(n, candidate, partner, sink);
    if (listed) {
        fail(n, "a value beyond the input limit was listed");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto n = static_cast<float>(TextToNumber(text));
    if (std::isnan(n) || exceedsInputLimit(n)) {
        checkNothingListed(n);
        return 0;
    }
    if (!(std::fabs(n) <= kLargestCompared)) {
        return 0;
    }

    if (IsPrime(n) != literalIsPrime(n)) {
        fail(n, "IsPrime differs from the literal test");
    }
    // Kept for the whole run: it remembers the literal answers per candidate.
    static ListingComparison comparison;
    for (const QString &difference : {comparison.onSums(n), comparison.onProducts(n)}) {
        if (!difference.isEmpty()) {
            fail(n, qPrintable(difference));
        }
    }
    return 0;
}
