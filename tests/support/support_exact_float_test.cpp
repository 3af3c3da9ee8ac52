// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The exact comparison tells apart what QCOMPARE takes as equal, and says
// both values in full when they differ.

#include "tests/support/exact_float.h"

#include <QTest>

#include <limits>

// Pins down how sameFloat and describeFloats treat values that a tolerant comparison would let
// pass. Qt Test fills a table in each _data slot, then runs the slot of the same name without the
// suffix once for every row. A new case is therefore one more row, and the column names and types
// must agree within a pair of slots.
class ExactFloatTest : public QObject {
    Q_OBJECT

private slots:
    void tellsFloatsApart_data();
    void tellsFloatsApart();
    void tellsDoublesApart_data();
    void tellsDoublesApart();
    void describesBothValuesInFull();
};

void ExactFloatTest::tellsFloatsApart_data() {
    QTest::addColumn<float>("actual");
    QTest::addColumn<float>("expected");
    QTest::addColumn<bool>("same");

    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // clang-format off
    QTest::newRow("2^24 and 2^24 + 2, equal to QCOMPARE") << 16777216.0F << 16777218.0F << false;
    // Under == these two zeros are equal, so sameFloat cannot rest on == alone.
    QTest::newRow("0 and -0, equal to QCOMPARE")            << 0.0F        << -0.0F       << false;
    // 0x1.000002p0 is 1 + 2^-23, the next float above 1: even the smallest step counts.
    QTest::newRow("neighbours at 1")                        << 1.0F        << 0x1.000002p0F << false;
    QTest::newRow("the same value")                         << 16777216.0F << 16777216.0F << true;
    QTest::newRow("-0 and -0")                              << -0.0F       << -0.0F       << true;
    QTest::newRow("infinities of one sign")                 << inf         << inf         << true;
    QTest::newRow("infinities of both signs")               << inf         << -inf        << false;
    // NaN is unequal to itself under ==, and negating it flips its sign bit, so neither == nor a
    // comparison of bits gives true here.
    QTest::newRow("NaN and NaN, whatever their bits")       << nan         << -nan        << true;
    QTest::newRow("NaN and a number")                       << nan         << 0.0F        << false;
    // clang-format on
}

void ExactFloatTest::tellsFloatsApart() {
    QFETCH(float, actual);
    QFETCH(float, expected);
    QFETCH(bool, same);
    QCOMPARE(sameFloat(actual, expected), same);
    // Asked the other way round too, so that a comparison which treats its two arguments
    // differently shows up.
    QCOMPARE(sameFloat(expected, actual), same);
}

void ExactFloatTest::tellsDoublesApart_data() {
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("same");

    // clang-format off
    QTest::newRow("0.1 + 0.2 and 0.3, equal to QCOMPARE") << 0.1 + 0.2 << 0.3  << false;
    QTest::newRow("0 and -0")                             << 0.0       << -0.0 << false;
    QTest::newRow("the same value")                       << 0.3       << 0.3  << true;
    // clang-format on
}

void ExactFloatTest::tellsDoublesApart() {
    QFETCH(double, actual);
    QFETCH(double, expected);
    QFETCH(bool, same);
    QCOMPARE(sameFloat(actual, expected), same);
}

void ExactFloatTest::describesBothValuesInFull() {
    QCOMPARE(describeFloats(16777216.0F, 16777218.0F),
             QStringLiteral("actual 16777216 (0x1p+24), expected 16777218 (0x1.000002p+24)"));
    QCOMPARE(describeFloats(0.0F, -0.0F),
             QStringLiteral("actual 0 (0x0p+0), expected -0 (-0x0p+0)"));
    // The two differ in the last hex digit only, 4 against 3, which is one step of a double; six
    // decimal digits would print 0.3 for both.
    QCOMPARE(describeFloats(0.1 + 0.2, 0.3),
             QStringLiteral("actual 0.30000000000000004 (0x1.3333333333334p-2), "
                            "expected 0.3 (0x1.3333333333333p-2)"));
}

QTEST_GUILESS_MAIN(ExactFloatTest)
#include "support_exact_float_test.moc"
