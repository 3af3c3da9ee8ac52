// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "kestrum/rules/listings.h"
#include "tests/kestrum/rules/literal_oracle.h"

#include <QString>

#include <string>
#include <utility>

// Runs a fast listing and its literal loop on the same n and tells how they
// differ: in a line, in the number of lines, or in the values they leave in
// candidate and partner. The literal loops call the literal prime test through
// a memo kept for the comparison's life, so a sweep over many n runs the full
// trial division of each candidate only once; or through a prime test given.
class ListingComparison {
public:
    ListingComparison() = default;
    // The literal loops call `isPrime` in place of the literal test, for n far
    // too large for trial division of every candidate.
    explicit ListingComparison(PrimeTest isPrime) : givenIsPrime_(std::move(isPrime)) {}

    // Empty when both agree; else the first difference, naming the listing and n.
    QString onSums(float n);
    QString onProducts(float n);

private:
    using Listing = void (*)(float, float &, float &, const LineSink &);
    using LiteralListing = void (*)(float, float &, float &, const LineSink &, const PrimeTest &);

    QString compare(float n, Listing fast, LiteralListing literal, const char *name);

    LiteralPrimeMemo literalIsPrime_;
    PrimeTest givenIsPrime_;
    // The fast listing's lines, each ended by a newline; one buffer that keeps
    // its capacity from run to run, since a sweep makes millions of lines.
    std::string fastLines_;
};
