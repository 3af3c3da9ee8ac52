// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

// Exact comparison of floating-point values for Qt Test programs, with or
// without windows. QCOMPARE on float or double allows a relative difference
// (in Qt 6.4 it takes 16777216 for 16777218) and takes 0 for -0; these hold
// the value to the bit: equal and with the same sign, or both NaN.

#include <QString>
#include <QTest>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>

template <std::floating_point T> bool sameFloat(T actual, T expected) {
    if (std::isnan(actual) || std::isnan(expected)) {
        return std::isnan(actual) && std::isnan(expected);
    }
    return actual == expected && std::signbit(actual) == std::signbit(expected);
}

// A value in full: the shortest decimal that reads back as it, and its
// hexadecimal form ("16777218 (0x1.000002p+24)", "-0 (-0x0p+0)").
template <std::floating_point T> QString exactText(T value) {
    std::array<char, 64> text{};
    char *const end = text.data() + text.size();
    char *at = std::to_chars(text.data(), end, value).ptr;
    if (std::isfinite(value)) {
        at = std::copy_n(std::signbit(value) ? " (-0x" : " (0x", std::signbit(value) ? 5 : 4, at);
        at = std::to_chars(at, end, std::fabs(value), std::chars_format::hex).ptr;
        *at++ = ')';
    }
    return QString::fromLatin1(text.data(), at - text.data());
}

template <std::floating_point T> QString describeFloats(T actual, T expected) {
    return QStringLiteral("actual %1, expected %2").arg(exactText(actual), exactText(expected));
}

// QCOMPARE for a float or double, to the bit; both sides of the same type.
#define COMPARE_EXACT(actual, expected)                                                            \
    QVERIFY2(sameFloat((actual), (expected)), qPrintable(describeFloats((actual), (expected))))
