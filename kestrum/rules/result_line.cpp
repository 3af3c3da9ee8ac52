// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/rules/result_line.h"

char *writeResultHead(char *first, float n) {
    char *const afterN = writeNumberText(first, n);
    *afterN = '=';
    return afterN + 1;
}

// The enumerator's value is itself the sign character, and k is recomputed from n and p: Sums with
// n = 10, p = 3 gives " 3+ 7".
char *writeResultTerms(char *first, Listing listing, float n, float p) {
    char *end = writeNumberText(first, p);
    *end++ = static_cast<char>(listing);
    return writeNumberText(end, secondTerm(listing, n, p));
}

// No terminating null is written, so only the returned end marks where the line stops.
char *writeResultLine(char *first, Listing listing, float n, float p) {
    return writeResultTerms(writeResultHead(first, n), listing, n, p);
}
