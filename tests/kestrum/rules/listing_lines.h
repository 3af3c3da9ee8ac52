// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "kestrum/rules/listings.h"
#include "kestrum/rules/result_line.h"

#include <functional>
#include <string>

// The rules' operations in their own form, each result line a string of its
// own: what the tests, the fuzzers and the benchmarks hold the programs'
// listings to. The programs keep the primes of the lines (listSumPrimes,
// listProductPrimes) and write a line's text only when it is shown
// (writeResultLine); these are built on the same code.

// The value as a result line prints it (writeNumberText in a string).
std::string NumberText(float value);

// Receives each result line the moment it is produced.
using LineSink = std::function<void(const std::string &line)>;

// Builds the lines of one listing in one string: the head "n=" is written
// once and only the terms are rewritten for each line, in place in the string
// handed out.
class ResultLine {
public:
    ResultLine(Listing listing, float n);

    // The line of the prime p; valid until the next call.
    const std::string &forPrime(float p);

private:
    std::string line_;
    std::size_t termsStart_;
    Listing listing_;
    float n_;
};

// The listings as lines (listings.h says what both do with `candidate` and
// `partner` and which n they refuse); while a line is handed over, `candidate`
// and `partner` hold its p and k.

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
