// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/rules/whole_number.h"

#include <cmath>
#include <limits>

std::optional<std::int32_t> toWholeNumber(float value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // In double every step below is exact: a float's whole part and its
    // fraction are both representable.
    const double v = value;
    const double below = std::floor(v);
    const double fraction = v - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        rounded = below + 1.0;
    }
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}
