// Reads arbitrary bytes as an entry box's text and checks what must hold for
// every text: the reading never gives NaN, a character that cannot continue a
// number changes nothing, and texts of plain ASCII number characters read
// exactly as the C library's strtod reads them, in ASCII and in the
// full-width forms a Chinese input method types.

#include "text_to_number.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// True when the text is made only of characters that strtod reads the same
// way: digits, signs, point, exponent letters and the two blanks.
bool plainNumberCharacters(std::string_view text) {
    return text.find_first_not_of("0123456789+-.eE \t") == std::string_view::npos;
}

// The same text with every character in its full-width form.
std::string fullWidth(std::string_view text) {
    std::string wide;
    for (const char c : text) {
        if (c == '\t') {
            wide += c;
        } else if (c == ' ') {
            wide += "\u3000";
        } else {
            // U+FF01 .. U+FF5E are ASCII 0x21 .. 0x7E moved up by 0xFEE0.
            const char32_t cp = static_cast<unsigned char>(c) + 0xFEE0u;
            wide += static_cast<char>(0xE0 | (cp >> 12));
            wide += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            wide += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return wide;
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
    }
    return 0;
}
