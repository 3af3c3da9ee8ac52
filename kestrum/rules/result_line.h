// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "kestrum/rules/listings.h"
#include "kestrum/rules/number_text.h"

#include <cstddef>

// The result line of the prime p in a listing of n: "n=p+k" or "n=p*k", every
// number in NumberText form and k = secondTerm(listing, n, p). A line is made
// of two parts: its head "n=", which every line of one listing shares, and
// its terms "p+k" or "p*k".

// The most characters a line takes: three numbers and two signs.
inline constexpr std::size_t kResultLineCapacity = 3 * kNumberTextCapacity + 2;

// Each writes its part at `first`, which must have room for
// kResultLineCapacity characters, and returns the end of what it wrote.
char *writeResultHead(char *first, float n);
char *writeResultTerms(char *first, Listing listing, float n, float p);
char *writeResultLine(char *first, Listing listing, float n, float p);
