// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Reads arbitrary bytes as an entry box's text and checks what must hold for
// every text: the reading never gives NaN, a character that cannot continue a
// number changes nothing, and texts of plain ASCII number characters read
// exactly as the C library's strtod reads them, in ASCII, in the full-width
// forms a Chinese input method types, and with the other blanks and the
// ideographic full stop and minus sign that a paste or an input method brings.

#include "common/number_reading/text_to_number.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char *what, std::string_view text, double got, double expected) {
    std::fprintf(stderr, "%s: \"%.*s\" gives %.17g, expected %.17g\n", what,
                 static_cast<int>(text.size()), text.data(), got, expected);
    std::abort();
}

// Equal, and zeros of the same sign (NaN has been ruled out before).
bool sameValue(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// The ASCII blanks, which strtod skips in front of a number as isspace() does.
constexpr std::string_view kAsciiBlanks = " \t\n\v\f\r";

// True when the text is made only of characters that strtod reads the same
// way: digits, signs, point, exponent letters and the ASCII blanks.
bool plainNumberCharacters(std::string_view text) {
    return text.find_first_not_of("0123456789+-.eE \t\n\v\f\r") == std::string_view::npos;
}

void appendUtf8(std::string &out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The same text with every character in its full-width form.
std::string fullWidth(std::string_view text) {
    std::string wide;
    for (const char c : text) {
        if (c == ' ') {
            appendUtf8(wide, U'\u3000');
        } else if (kAsciiBlanks.find(c) != std::string_view::npos) {
            wide += c;
        } else {
            // U+FF01 .. U+FF5E are ASCII 0x21 .. 0x7E moved up by 0xFEE0.
            appendUtf8(wide, static_cast<unsigned char>(c) + 0xFEE0u);
        }
    }
    return wide;
}

// The same text with every blank replaced by one of Unicode's other
// White_Space characters, in turn, every point by the ideographic full stop
// and every minus by the minus sign U+2212.
std::string otherBlanksAndFullStop(std::string_view text) {
    static constexpr char32_t blanks[] = {U'\u0085', U'\u00a0', U'\u1680', U'\u2000', U'\u2001',
                                          U'\u2002', U'\u2003', U'\u2004', U'\u2005', U'\u2006',
                                          U'\u2007', U'\u2008', U'\u2009', U'\u200a', U'\u2028',
                                          U'\u2029', U'\u202f', U'\u205f', U'\u3000'};
    std::string other;
    std::size_t next = 0;
    for (const char c : text) {
        if (kAsciiBlanks.find(c) != std::string_view::npos) {
            appendUtf8(other, blanks[next++ % std::size(blanks)]);
        } else if (c == '.') {
            appendUtf8(other, U'。');
        } else if (c == '-') {
            appendUtf8(other, U'\u2212');
        } else {
            other += c;
        }
    }
    return other;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    const double value = TextToNumber(text);
    if (std::isnan(value)) {
        fail("NaN", text, value, 0.0);
    }

    const double extended = TextToNumber(text + "x");
    if (!sameValue(extended, value)) {
        fail("a trailing letter changes the value", text, extended, value);
    }

    if (plainNumberCharacters(text)) {
        // strtod reads like this in the C locale, which this program never leaves.
        const double expected = std::strtod(text.c_str(), nullptr);
        if (!sameValue(value, expected)) {
            fail("differs from strtod", text, value, expected);
        }
        const double wide = TextToNumber(fullWidth(text));
        if (!sameValue(wide, value)) {
            fail("full-width form differs", text, wide, value);
        }
        const double other = TextToNumber(otherBlanksAndFullStop(text));
        if (!sameValue(other, value)) {
            fail("other blanks or the full stop differ", text, other, value);
        }
    }
    return 0;
}
