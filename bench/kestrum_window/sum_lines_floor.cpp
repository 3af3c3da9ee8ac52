// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "bench/kestrum_window/sum_lines_floor.h"

#include <charconv>
#include <vector>

PlainSumLines formatSumLinesPlainly(std::uint32_t n, std::vector<char> &buffer) {
    // A line's p stops at n / 2, so n = 20 gives p = 3, 5 and 7; k is simply n - p and is not
    // tested for being prime.
    const std::uint32_t half = n / 2;
    // composite[j] for the odd number 2j + 1.
    std::vector<char> composite(half / 2 + 1, 0);
    // Smaller multiples of p have a smaller prime factor and are already marked; the step of 2 * p
    // skips the even ones, which have no slot.
    for (std::uint32_t p = 3; p * p <= half; p += 2) {
        if (composite[p / 2] == 0) {
            for (std::uint32_t multiple = p * p; multiple <= half; multiple += 2 * p) {
                composite[multiple / 2] = 1;
            }
        }
    }
    // Counting first lets the buffer grow once, before out points into it: a later resize could
    // move the memory.
    std::size_t lines = 0;
    for (std::uint32_t p = 3; p <= half; p += 2) {
        lines += composite[p / 2] == 0 ? 1 : 0;
    }
    // " n= p+ k\n", each number at most 8 digits.
    constexpr std::size_t kLongest = 30;
    // A line takes at most 1 + 8 + 2 + 8 + 2 + 8 + 1 = 30 bytes, so n must stay within 8 digits.
    if (buffer.size() < lines * kLongest) {
        buffer.resize(lines * kLongest);
    }
    char *out = buffer.data();
    for (std::uint32_t p = 3; p <= half; p += 2) {
        if (composite[p / 2] != 0) {
            continue;
        }
        *out++ = ' ';
        out = std::to_chars(out, out + 8, n).ptr;
        *out++ = '=';
        *out++ = ' ';
        out = std::to_chars(out, out + 8, p).ptr;
        *out++ = '+';
        *out++ = ' ';
        out = std::to_chars(out, out + 8, n - p).ptr;
        *out++ = '\n';
    }
    // For n = 20 this gives 3 lines and 33 bytes, though at least 90 were reserved.
    return {lines, static_cast<std::size_t>(out - buffer.data())};
}
