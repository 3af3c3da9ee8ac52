// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

// True when no whole number i with 2 <= i <= x / 2 divides x rounded to a
// whole number. So every value below 4 counts as prime (1, 0, 2.5, negatives),
// and a fraction is tested through its rounded value against its own half
// (7.5 is not prime: 8 is divisible by 2 and 2 <= 3.75). NaN is not prime, as
// no comparison with its half holds; neither is any value from 2^31 on, where
// every float is even, nor +infinity.
bool IsPrime(float x);
