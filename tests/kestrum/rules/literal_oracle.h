// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "kestrum/rules/listings.h"
#include "tests/kestrum/rules/listing_lines.h"

#include <cstdint>
#include <functional>
#include <vector>

// The prime test and the two listings transcribed step by step from their
// rules, with no shortcut: every candidate is tried by trial division up to
// its half. Far too slow for the program; the tests and benchmarks hold the
// fast rules against it.
//
// The transcription rounds with its own conversion and stops the program
// (std::abort) where the rules' conversion to a 32-bit whole number is
// impossible, so it is only called on values that stay inside that range.

// Trial division of x rounded to a whole number by i = 2, 3, ... while
// i <= x / 2; prime when the loop ran past the half.
bool literalIsPrime(float x);

using PrimeTest = std::function<bool(float)>;

// p = 3, 5, ... while p <= n / 2: a line "n=p+k" with k = n - p for every p
// that `isPrime` accepts. `candidate` is the loop value, `partner` the k.
void literalListSums(float n, float &candidate, float &partner, const LineSink &sink,
                     const PrimeTest &isPrime = literalIsPrime);

// p = 3, 5, ... while p <= (n rounded) / 2: k = n / p for every p that
// `isPrime` accepts, and a line "n=p*k" when k is whole.
void literalListProducts(float n, float &candidate, float &partner, const LineSink &sink,
                         const PrimeTest &isPrime = literalIsPrime);

// literalIsPrime with its answers for whole values from 0 up remembered, so a
// sweep over many n runs the literal test of each candidate only once. Other
// values are tested afresh every time.
class LiteralPrimeMemo {
public:
    bool operator()(float x);

private:
    // 0 not asked yet, 1 prime, 2 not prime; indexed by the whole value.
    std::vector<std::uint8_t> answers_;
};
