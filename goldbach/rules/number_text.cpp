#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Whole values up to this magnitude print with all their digits.
constexpr float kPlainWholeLimit = 16777216.0F;

} // namespace

void AppendNumberText(std::string &out, float value) {
    if (std::isnan(value)) {
        out += " NAN";
        return;
    }
    out += (value < 0.0F) ? '-' : ' ';
    const float magnitude = std::fabs(value);
    if (std::isinf(magnitude)) {
        out += "INF";
        return;
    }
    char digits[32];
    char *end = nullptr;
    if (magnitude <= kPlainWholeLimit && magnitude == std::floor(magnitude)) {
        end =
            std::to_chars(digits, digits + sizeof digits, static_cast<std::int32_t>(magnitude)).ptr;
    } else {
        // As printf's %.7G: at most 7 significant digits, trailing zeros
        // dropped, E form for decimal exponents below -4 or from 7 on.
        end =
            std::to_chars(digits, digits + sizeof digits, magnitude, std::chars_format::general, 7)
                .ptr;
        std::replace(digits, end, 'e', 'E');
    }
    out.append(digits, end);
}

std::string NumberText(float value) {
    std::string text;
    AppendNumberText(text, value);
    return text;
}
