#pragma once

#include <string_view>

// Reads the number at the start of a line of user input.
//
// Leading blanks (space, tab, ideographic space) are skipped; then the longest
// leading decimal number is read: an optional sign, digits with at most one
// decimal point, and an optional exponent (E or e, an optional sign, digits).
// Reading stops at the first character that cannot continue the number. The
// full-width digits, signs, point and E that a Chinese input method types in
// full-width mode read like their ASCII forms.
//
// Never fails: text without a leading number gives 0, a magnitude beyond the
// range of double gives +/-infinity and one too small for it gives 0. The
// result does not depend on the C or C++ locale.
double TextToNumber(std::string_view utf8Text);
