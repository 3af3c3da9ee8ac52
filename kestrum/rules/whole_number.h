// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <cstdint>
#include <optional>

// The nearest 32-bit signed integer, halves going to the even neighbour
// (7.5 -> 8, 8.5 -> 8, -7.5 -> -8). Empty for NaN and for values whose rounded
// value lies outside the 32-bit signed range.
std::optional<std::int32_t> toWholeNumber(float value);
