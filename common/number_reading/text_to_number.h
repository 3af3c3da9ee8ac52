// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <string_view>

// Reads the number at the start of a line of user input.
//
// Leading blanks are skipped: every White_Space character of Unicode (space,
// tab, line breaks, the no-break, typographic and ideographic spaces that a
// paste from a web page or a document can bring). Then the longest leading
// decimal number is read: an optional sign, digits with at most one decimal
// point, and an optional exponent (E or e, an optional sign, digits). Reading
// stops at the first character that cannot continue the number. The
// full-width digits, signs, point and E that a Chinese input method types in
// full-width mode read like their ASCII forms, and so does the ideographic
// full stop "。" that its "." key types in Chinese punctuation mode.
//
// Never fails: text without a leading number gives 0, a magnitude beyond the
// range of double gives +/-infinity and one too small for it gives 0. The
// result does not depend on the C or C++ locale.
double TextToNumber(std::string_view utf8Text);
