// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/kestrum/rules/listing_lines.h"

#include "kestrum/rules/number_text.h"

#include <cstdint>
#include <span>

std::string NumberText(float value) {
    char text[kNumberTextCapacity];
    return std::string(text, writeNumberText(text, value));
}

ResultLine::ResultLine(Listing listing, float n)
    : line_(kResultLineCapacity, ' '), listing_(listing), n_(n) {
    termsStart_ = static_cast<std::size_t>(writeResultHead(line_.data(), n) - line_.data());
}

// The terms are written after the head, which stays as it is.
const std::string &ResultLine::forPrime(float p) {
    char terms[kResultLineCapacity];
    const char *const end = writeResultTerms(terms, listing_, n_, p);
    line_.replace(termsStart_, std::string::npos, terms, static_cast<std::size_t>(end - terms));
    return line_;
}

namespace {

// Hands the line of each prime of the runs to `sink`, with `candidate` and
// `partner` holding its p and k while it is handed over.
void listLines(Listing listing, float n, float &candidate, float &partner, const LineSink &sink) {
    ResultLine line(listing, n);
    listPrimes(listing, n, candidate, partner, [&](std::span<const std::uint32_t> primes) {
        for (const std::uint32_t prime : primes) {
            const auto p = static_cast<float>(prime);
            candidate = p;
            partner = secondTerm(listing, n, p);
            sink(line.forPrime(p));
        }
    });
}

} // namespace

void ListSums(float n, float &candidate, float &partner, const LineSink &sink) {
    listLines(Listing::Sums, n, candidate, partner, sink);
}

void ListProducts(float n, float &candidate, float &partner, const LineSink &sink) {
    listLines(Listing::Products, n, candidate, partner, sink);
}
