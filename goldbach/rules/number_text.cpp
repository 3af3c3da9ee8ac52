#include "goldbach/rules/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Whole values up to this magnitude print with all their digits.
constexpr float kPlainWholeLimit = 16777216.0F;

// "00" to "99", for writing two digits at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233"
    "34353637383940414243444546474849505152535455565758596061626364656667"
    "6869707172737475767778798081828384858687888990919293949596979899";

char *writePair(char *out, std::uint32_t pair) {
    std::memcpy(out, kDigitPairs + 2 * pair, 2);
    return out + 2;
}

// 1 to 4 digits, no leading zeros.
char *writeUpTo4(char *out, std::uint32_t v) {
    if (v < 100) {
        if (v < 10) {
            *out = static_cast<char>('0' + v);
            return out + 1;
        }
        return writePair(out, v);
    }
    const std::uint32_t high = v / 100;
    if (high < 10) {
        *out++ = static_cast<char>('0' + high);
    } else {
        out = writePair(out, high);
    }
    return writePair(out, v % 100);
}

// The decimal digits of v < 10^8: the hot path of every result line, where
// std::to_chars spends more of its time finding the length.
char *writeWhole(char *out, std::uint32_t v) {
    if (v < 10000) {
        return writeUpTo4(out, v);
    }
    out = writeUpTo4(out, v / 10000);
    const std::uint32_t low = v % 10000;
    out = writePair(out, low / 100);
    return writePair(out, low % 100);
}

} // namespace

char *writeNumberText(char *first, float value) {
    // Whole values within the limit, negative zero included, print plain.
    const float magnitude = std::fabs(value);
    if (magnitude <= kPlainWholeLimit) {
        const auto whole = static_cast<std::uint32_t>(magnitude);
        if (static_cast<float>(whole) == magnitude) {
            *first = value < 0.0F ? '-' : ' ';
            return writeWhole(first + 1, whole);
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

std::string NumberText(float value) {
    char text[kNumberTextCapacity];
    return std::string(text, writeNumberText(text, value));
}
