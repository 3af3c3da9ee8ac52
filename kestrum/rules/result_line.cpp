// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/rules/result_line.h"

// Each writer returns the end of its text, where the next one starts, and no terminating zero is
// written. ResultLine turns these pieces into a reusable string.
char *writeResultHead(char *first, float n) {
    char *const afterN = writeNumberText(first, n);
    *afterN = '=';
    return afterN + 1;
}

char *writeResultTerms(char *first, Listing listing, float n, float p) {
    char *end = writeNumberText(first, p);
    *end++ = static_cast<char>(listing);
    return writeNumberText(end, secondTerm(listing, n, p));
}

char *writeResultLine(char *first, Listing listing, float n, float p) {
    return writeResultTerms(writeResultHead(first, n), listing, n, p);
}

ResultLine::ResultLine(Listing listing, float n)
    : line_(kResultLineCapacity, ' '), listing_(listing), n_(n) {
    // For n = 10 the head is " 10=", so termsStart_ is 4; the filler spaces after it stay until
    // the first forPrime.
    termsStart_ = static_cast<std::size_t>(writeResultHead(line_.data(), n) - line_.data());
}

// The terms are written after the head, which stays as it is.
const std::string &ResultLine::forPrime(float p) {
    char terms[kResultLineCapacity];
    const char *const end = writeResultTerms(terms, listing_, n_, p);
    // Replacing through npos also drops the tail of a longer previous line.
    line_.replace(termsStart_, std::string::npos, terms, static_cast<std::size_t>(end - terms));
    return line_;
}
