// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <string>

// What "验证1" does with a typed number: lists its sums, asks for an even
// number of at least 6, or asks for a number within the input limit.
enum class SumOutcome { List, EvenMessage, LimitMessage };

// What "验证2" does with a typed number: lists its products, says that it is
// prime and asks for the next one, or asks for a number within the limit.
enum class ProductOutcome { List, PrimeMessage, LimitMessage };

// Both take the number as TextToNumber reads it, before it is rounded to the
// float the listings run on: 16777217 and 16777216.5 round to the limit itself,
// yet what was typed lies beyond it. Above the limit (+infinity included) the
// answer is the limit message; below it the float decides.

// The sums are listed when the float is at least 6 and rounds (halves to even)
// to an even whole number: 7.5 is listed, 6.6 and 6.5 are not.
SumOutcome decideSumEntry(double typed);

// The products are listed when IsPrime refuses the float: every value below 4
// and -infinity count as prime, so do fractions whose rounded value has no
// divisor up to their own half (7.4).
ProductOutcome decideProductEntry(double typed);

// The digits of kInputLimit, as the limit message shows them: "16777216".
std::string inputLimitDigits();
