// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

// The largest input the listings accept: above 2^24 float cannot hold every
// whole value, so the loops would print rounded numbers or never end.
inline constexpr float kInputLimit = 16777216.0F;

// The two listings, named by the sign between the terms of their lines.
enum class Listing : char { Sums = '+', Products = '*' };

// Receives each result line the moment it is produced.
using LineSink = std::function<void(const std::string &line)>;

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

// Every odd prime p with 3 <= p <= n / 2, in increasing order, as the line
// "n=p+k" with k = n - p. `candidate` is the loop value and `partner` the last
// k computed; after the call they hold the listing's last values.
void ListSums(float n, float &candidate, float &partner, const LineSink &sink);

// Every odd prime p with 3 <= p <= (n rounded) / 2 for which k = n / p is whole,
// in increasing order, as the line "n=p*k". `candidate` is the loop value and
// `partner` the quotient k, computed for every prime tried. The bound is the
// rounded n halved and truncated towards zero (-7 gives -3); n below -2^31,
// which cannot be rounded, lists nothing as well.
void ListProducts(float n, float &candidate, float &partner, const LineSink &sink);

// The same listings handing over the prime term of each line instead of its
// text: what the results list keeps of a line. While a run of primes is handed
// over, `candidate` and `partner` hold the p and k of its last line.
void listSumPrimes(float n, float &candidate, float &partner, const PrimeSink &sink);
void listProductPrimes(float n, float &candidate, float &partner, const PrimeSink &sink);

// listSumPrimes or listProductPrimes.
void listPrimes(Listing listing, float n, float &candidate, float &partner, const PrimeSink &sink);
