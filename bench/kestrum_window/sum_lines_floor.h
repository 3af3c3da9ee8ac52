// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The floor that a press of "验证1" is held against: a plain program that
// sieves the odd numbers up to n / 2 and formats every line " n= p+ k" into
// one buffer with std::to_chars, one line after another. It shares nothing
// with the program. The lines are the first `bytes` of `buffer`, which is
// grown as needed and never shrunk: a buffer kept from run to run is written
// again, not cleared.
struct PlainSumLines {
    std::size_t lines;
    std::size_t bytes;
};
PlainSumLines formatSumLinesPlainly(std::uint32_t n, std::vector<char> &buffer);
