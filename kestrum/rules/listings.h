// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <cstdint>
#include <functional>
#include <span>

// The largest input the listings accept: above 2^24 float cannot hold every
// whole value, so the loops would print rounded numbers or never end.
inline constexpr float kInputLimit = 16777216.0F;

// The two listings, named by the sign between the terms of their lines.
enum class Listing : char { Sums = '+', Products = '*' };

// Receives the prime terms p of result lines as they are produced, a run of
// them at a time, in increasing order (the run is valid during the call); the
// line itself is what writeResultLine(first, listing, n, p) writes
// (result_line.h).
using PrimeSink = std::function<void(std::span<const std::uint32_t> primes)>;

// True for the values the listings refuse: above kInputLimit, infinity
// included; a float or the double it was rounded from.
bool exceedsInputLimit(double value);

// The second term k of the line of prime p in a listing of n: n - p for the
// sums, n / p for the products, in float.
float secondTerm(Listing listing, float n, float p);

// Both listings run p = 3, 5, 7, ... in float while p <= a bound, try each p
// with IsPrime, and hand every line to `sink` at once, in increasing order of
// p; a line is NumberText(n), "=", NumberText(p), "+" or "*", NumberText(k).
// `candidate` is the loop value: it ends on the first p above the bound (3 when
// the loop does not run). `partner` is the last k computed and is left as it
// was when no p is prime. While a line is handed over, both hold its p and k.
//
// Neither checks its input, but both list nothing (leaving candidate at 3 and
// partner as it was) for n above kInputLimit, +infinity and NaN, so no float
// can make them loop without end or fail. Every p handed over is an odd prime
// from 3 to 2^23, which float holds exactly.

// The sum listing (every odd prime p <= n / 2, k = n - p) and the product
// listing (every odd prime p <= (n rounded) / 2, halved with truncation, that
// divides n: k = n / p whole), handing over the prime term of each line: what
// the results list keeps of a line. While a run of primes is handed
// over, `candidate` and `partner` hold the p and k of its last line.
void listSumPrimes(float n, float &candidate, float &partner, const PrimeSink &sink);
void listProductPrimes(float n, float &candidate, float &partner, const PrimeSink &sink);

// listSumPrimes or listProductPrimes.
void listPrimes(Listing listing, float n, float &candidate, float &partner, const PrimeSink &sink);
