// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/rules/number_text.h"
#include "tests/kestrum/rules/listing_lines.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>

// Checks the text NumberText makes of a float, first on fixed examples and then against the C
// library's printf for 200000 generated values. The text is a space or a minus sign followed by
// the digits of the magnitude. Whole values up to 16777216 show all their digits, and others are
// cut to seven significant digits, with an exponent where needed. The generator's seed is fixed,
// so each run tries the same values.
class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void printsExamples_data();
    void printsExamples();
    void agreesWithPrintf();
};

void NumberTextTest::printsExamples_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("whole, space in front") << 10.0F << " 10";
    QTest::newRow("negative, minus in front") << -3.0F << "-3";
    QTest::newRow("zero") << 0.0F << " 0";
    // The sign comes from a comparison with zero, not from the sign bit, so negative zero gets the
    // space.
    QTest::newRow("negative zero prints as zero") << -0.0F << " 0";
    QTest::newRow("largest 7-digit whole") << 9999999.0F << " 9999999";
    QTest::newRow("8 digits plain up to the limit") << 12345678.0F << " 12345678";
    QTest::newRow("the limit plain") << 16777216.0F << " 16777216";
    QTest::newRow("minus the limit plain") << -16777216.0F << "-16777216";
    // The first whole float past the limit falls under the seven-digit rule: 1.6777218 rounds to
    // 1.677722, and the exponent 7 is too large for the plain form.
    QTest::newRow("whole above the limit in E form") << 16777218.0F << " 1.677722E+07";
    QTest::newRow("fraction") << 7.5F << " 7.5";
    QTest::newRow("fraction of a sum") << 4.5F << " 4.5";
    QTest::newRow("leading zero kept") << 0.5F << " 0.5";
    QTest::newRow("negative fraction") << -0.25F << "-0.25";
    QTest::newRow("inexact tenth shows 7 digits") << 0.1F << " 0.1";
    QTest::newRow("third cut to 7 digits") << 1.0F / 3.0F << " 0.3333333";
    QTest::newRow("quotient cut to 7 digits") << 15.0F / 7.0F << " 2.142857";
    QTest::newRow("7 digits with a fraction") << 123456.7F << " 123456.7";
    QTest::newRow("fraction rounded to a whole 7 digits") << 1234567.5F << " 1234568";
    QTest::newRow("largest half rounds up") << 8388607.5F << " 8388608";
    // The exponent counts after rounding to seven digits: the nearest float lies slightly below
    // 0.0001 but rounds to 1.000000E-04, and -4 is the smallest exponent still written plainly.
    QTest::newRow("exponent -4 still plain") << 0.0001F << " 0.0001";
    QTest::newRow("exponent -5 in E form") << 1e-5F << " 1E-05";
    QTest::newRow("negative small in E form") << -1.5e-10F << "-1.5E-10";
    QTest::newRow("large exponent") << 1e30F << " 1E+30";
    QTest::newRow("largest float") << std::numeric_limits<float>::max() << " 3.402823E+38";
    QTest::newRow("smallest subnormal") << std::numeric_limits<float>::denorm_min() << " 1.401298E-45";
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << " INF";
    QTest::newRow("-infinity") << -std::numeric_limits<float>::infinity() << "-INF";
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << " NAN";
    // clang-format on
}

void NumberTextTest::printsExamples() {
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(NumberText(value)), expected);
}

// printf's %.7G is the rule for everything but the whole values up to the
// limit, which print all their digits: both read from the C library here.
void NumberTextTest::agreesWithPrintf() {
    std::mt19937 random(20071001);
    for (int i = 0; i < 200000; ++i) {
        // Every third value whole and within the limit, the rest any float.
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (i % 3 == 0) {
            // The remainder runs from 0 to 33554432, so the result spans -16777216 to 16777216,
            // all exact as floats. The subtraction is unsigned and wraps for small remainders; the
            // cast to a signed 32-bit type turns that back into a negative number before the
            // conversion to float.
            value = static_cast<float>(static_cast<std::int32_t>(random() % 33554433) - 16777216);
        }
        // Infinities and NaN have their own rows in the table above.
        if (!std::isfinite(value)) {
            continue;
        }
        const float magnitude = std::fabs(value);
        const bool plain = magnitude <= 16777216.0F && magnitude == std::floor(magnitude);
        char digits[64];
        std::snprintf(digits, sizeof digits, plain ? "%.0f" : "%.7G",
                      static_cast<double>(magnitude));
        // The sign is put in front separately because printf receives only the magnitude. Negative
        // zero is not below zero and gets a space here as well.
        std::string expected(value < 0.0F ? "-" : " ");
        expected.append(digits);
        const std::string actual = NumberText(value);
        if (actual != expected) {
            QFAIL(qPrintable(
                QStringLiteral("%1: \"%2\", expected \"%3\"")
                    .arg(static_cast<double>(value), 0, 'g', 9)
                    .arg(QString::fromStdString(actual), QString::fromStdString(expected))));
        }
    }
}

QTEST_GUILESS_MAIN(NumberTextTest)
#include "kestrum_number_text_test.moc"
