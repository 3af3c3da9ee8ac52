#pragma once

#include <QString>

#include <bit>
#include <cstdint>

// QCOMPARE compares floats with a tolerance; the rules need them bit for bit.
inline bool SameFloat(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

inline QString FloatPair(float actual, float expected) {
    return QStringLiteral("actual %1, expected %2")
        .arg(static_cast<double>(actual), 0, 'g', 9)
        .arg(static_cast<double>(expected), 0, 'g', 9);
}

#define COMPARE_FLOAT_EXACTLY(actual, expected)                                                    \
    QVERIFY2(SameFloat((actual), (expected)), qPrintable(FloatPair((actual), (expected))))
