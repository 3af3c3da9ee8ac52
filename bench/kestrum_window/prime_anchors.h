// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <cstdint>
#include <vector>

// Anchors for the listing of "验证1": plain programs that find the odd primes
// from 3 up to `limit` and keep them in `primes` (emptied first, its memory
// kept), as the results list keeps the prime of each line. They share nothing
// with the program.

// One odd-only bit sieve over the whole range, its primes read out by bit scans.
void keepOddPrimesByBitSieve(std::uint32_t limit, std::vector<std::uint32_t> &primes);

// Debian's libprimesieve; built only where it is found.
void keepOddPrimesByPrimesieve(std::uint32_t limit, std::vector<std::uint32_t> &primes);
