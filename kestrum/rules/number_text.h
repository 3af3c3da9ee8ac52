// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <cstddef>

// The most characters a number of a result line takes: sign, 7 digits, point
// and an exponent such as "E-45".
inline constexpr std::size_t kNumberTextCapacity = 16;

// Writes the value as a result line prints it (its NumberText form) at
// `first`, which must have room for kNumberTextCapacity characters, and
// returns the end of what it wrote; lets a caller build many lines in one
// buffer without a string per number. One space in front of zero and positive
// values, a minus sign in front of negative ones, then the digits. Whole values
// up to 16777216 in magnitude print plain ("␣10", "-3", "␣16777216"); others
// with at most 7 significant digits and no trailing zeros ("␣7.5", "␣0.5"),
// in E notation where the plain form would not fit ("␣1.677722E+07", "␣1E-05").
// That is printf's "%.7G" (E form for decimal exponents below -4 or from 7 on,
// a signed exponent of at least two digits) for all but the plain whole values.
// Negative zero prints as "␣0", infinities as "␣INF" and "-INF", NaN as "␣NAN".
char *writeNumberText(char *first, float value);
