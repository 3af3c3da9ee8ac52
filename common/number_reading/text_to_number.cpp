// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/number_reading/text_to_number.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace {

// One character of input, folded: every blank to a space, the full-width
// forms of the number characters (and the ideographic full stop) to ASCII.
class FoldedReader {
public:
    explicit FoldedReader(std::string_view text) : text_(text) {}

    // The folded character at the current position, 0 at the end of the text.
    [[nodiscard]] char peek() const { return decode().folded; }
    void advance() { pos_ += decode().length; }

private:
    struct Decoded {
        char folded;
        std::size_t length;
    };

    [[nodiscard]] Decoded decode() const {
        if (pos_ >= text_.size()) {
            return {0, 0};
        }
        const auto lead = static_cast<unsigned char>(text_[pos_]);
        if (lead < 0x80) {
            // A NUL inside the text must not read as the end: it ends the number.
            return {lead == 0 ? '\x7f' : fold(lead), 1};
        }
        // Every folded form is a two-byte (U+0085, U+00A0) or a three-byte
        // sequence; anything else, malformed or overlong UTF-8 included, ends
        // the number.
        if (lead >= 0xC2 && lead <= 0xDF && pos_ + 1 < text_.size()) {
            const auto b1 = static_cast<unsigned char>(text_[pos_ + 1]);
            if ((b1 & 0xC0) == 0x80) {
                return {fold(((lead & 0x1Fu) << 6) | (b1 & 0x3Fu)), 2};
            }
        }
        if ((lead & 0xF0) == 0xE0 && pos_ + 2 < text_.size()) {
            const auto b1 = static_cast<unsigned char>(text_[pos_ + 1]);
            const auto b2 = static_cast<unsigned char>(text_[pos_ + 2]);
            if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80) {
                const char32_t cp = ((lead & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
                return {cp >= 0x800 ? fold(cp) : '\x7f', 3};
            }
        }
        return {'\x7f', 1};
    }

    // Unicode's White_Space characters, which a paste from a web page or a
    // document can bring in front of a number.
    static bool isBlank(char32_t cp) {
        return (cp >= U'\t' && cp <= U'\r') || cp == U' ' || cp == U'\u0085' || cp == U'\u00a0' ||
               cp == U'\u1680' || (cp >= U'\u2000' && cp <= U'\u200a') || cp == U'\u2028' ||
               cp == U'\u2029' || cp == U'\u202f' || cp == U'\u205f' || cp == U'\u3000';
    }

    // Every blank becomes ' ', the number characters their ASCII forms, and
    // everything else a character that ends the number.
    static char fold(char32_t cp) {
        if (isBlank(cp)) {
            return ' ';
        }
        if (cp < 0x80) {
            return static_cast<char>(cp);
        }
        if (cp >= U'０' && cp <= U'９') {
            return static_cast<char>('0' + (cp - U'０'));
        }
        switch (cp) {
        case U'＋':
            return '+';
        case U'－':
        case U'\u2212': // MINUS SIGN, which documents and web pages put before numbers
            return '-';
        case U'．':
        case U'。': // typed by the "." key in Chinese punctuation mode
            return '.';
        case U'Ｅ':
            return 'E';
        case U'ｅ':
            return 'e';
        default:
            return '\x7f';
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Exponents are saturated here: beyond this every nonzero mantissa that fits in
// memory has already overflowed or underflowed double.
constexpr long long kExponentCap = 1'000'000'000;

} // namespace

double TextToNumber(std::string_view utf8Text) {
    FoldedReader in(utf8Text);
    while (in.peek() == ' ') {
        in.advance();
    }

    bool negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negative = in.peek() == '-';
        in.advance();
    }

    // The mantissa as plain ASCII for from_chars, without its sign.
    std::string mantissa;
    bool sawDigit = false;
    bool sawPoint = false;
    // Decimal position of the first nonzero digit relative to the point: the
    // order of magnitude of the mantissa, used to tell overflow from underflow.
    long long magnitude = 0;
    bool sawNonZero = false;
    for (char c = in.peek();; c = in.peek()) {
        if (isDigit(c)) {
            sawDigit = true;
            if (c != '0' && !sawNonZero) {
                sawNonZero = true;
            }
            if (!sawPoint && sawNonZero) {
                ++magnitude;
            } else if (sawPoint && !sawNonZero) {
                --magnitude;
            }
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
        mantissa.push_back(c);
        in.advance();
    }
    if (!sawDigit) {
        return 0.0;
    }

    long long exponent = 0;
    if (in.peek() == 'E' || in.peek() == 'e') {
        // The exponent counts only when at least one digit follows its sign.
        FoldedReader ahead = in;
        ahead.advance();
        bool expNegative = false;
        if (ahead.peek() == '+' || ahead.peek() == '-') {
            expNegative = ahead.peek() == '-';
            ahead.advance();
        }
        if (isDigit(ahead.peek())) {
            for (char c = ahead.peek(); isDigit(c); c = ahead.peek()) {
                if (exponent < kExponentCap) {
                    exponent = exponent * 10 + (c - '0');
                }
                ahead.advance();
            }
            if (expNegative) {
                exponent = -exponent;
            }
        }
    }

    if (!sawNonZero) {
        return negative ? -0.0 : 0.0;
    }

    const std::string digits = mantissa + 'e' + std::to_string(exponent);
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        value = magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}
