// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <cstdint>

// The floor that ListProducts is held against: a plain program that does
// what its values need, and no more. It factors n by trial division, finding
// the odd prime factors up to n / 2, and finds the largest prime up to n / 2
// by trial division of each odd number down from there by the odd numbers up
// to its square root. It shares nothing with the program.
struct PlainProducts {
    std::uint32_t factors;      // the odd prime factors up to n / 2
    std::uint32_t largestPrime; // the largest odd prime up to n / 2, 0 if none
};
PlainProducts factorPlainly(std::uint32_t n);
