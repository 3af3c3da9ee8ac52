// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QString>

namespace parabix {

// The coefficients of one plotted curve y = ax² + bx + c, as the plot read
// them.
struct Curve {
    float a;
    float b;
    float c;

    bool operator==(const Curve &) const = default;
};

// A coefficient as the shortest text that reads back as the same float
// ("1", "-4", "0.3"; "0" for −0).
QString coefficientText(float value);

// The curve as a formula for a reader: "y = x² − 4", "y = 0.3x² − 1.7x + 2.5",
// "y = −x", "y = 0"; terms of coefficient 0 left out, 1 and −1 written as the
// term alone, and minus as "−" between spaces.
QString curveFormula(Curve curve);

// The default name of a saved picture of `curve`: "二次函数图象 a=1 b=0 c=-4".
QString pictureName(Curve curve);

} // namespace parabix
