// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/curve_text.h"

#include <array>
#include <charconv>

namespace parabix {

QString coefficientText(float value) {
    // −0 compares equal to 0, so it is caught here too; std::to_chars would write it as "-0".
    if (value == 0.0F) {
        return QStringLiteral("0");
    }
    std::array<char, 32> text{};
    // Called without a format or a precision, to_chars writes the fewest digits that still give
    // back this float, with a point whatever the locale. It adds no terminating null, so the
    // length has to come from result.ptr.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return QString::fromLatin1(text.data(), result.ptr - text.data());
}

QString curveFormula(Curve curve) {
    QString formula = QStringLiteral("y =");
    bool first = true;
    const auto addTerm = [&formula, &first](float coefficient, const QString &power) {
        if (coefficient == 0.0F) {
            return;
        }
        const bool negative = coefficient < 0.0F;
        QString magnitude = coefficientText(negative ? -coefficient : coefficient);
        // A 1 is dropped only in front of a power; the constant term has an empty one and keeps
        // its digit. So a = −1, b = 0, c = 1 grows from "y =" to "y = −x²" and then to "y = −x² +
        // 1".
        if (magnitude == QLatin1String("1") && !power.isEmpty()) {
            magnitude.clear();
        }
        if (first) {
            formula += negative ? QStringLiteral(" −") : QStringLiteral(" ");
        } else {
            formula += negative ? QStringLiteral(" − ") : QStringLiteral(" + ");
        }
        formula += magnitude + power;
        first = false;
    };
    addTerm(curve.a, QStringLiteral("x²"));
    addTerm(curve.b, QStringLiteral("x"));
    addTerm(curve.c, QString());
    // Still true only when all three coefficients were 0.
    if (first) {
        formula += QStringLiteral(" 0");
    }
    return formula;
}

QString pictureName(Curve curve) {
    return QStringLiteral("二次函数图象 a=%1 b=%2 c=%3")
        .arg(coefficientText(curve.a), coefficientText(curve.b), coefficientText(curve.c));
}

} // namespace parabix
