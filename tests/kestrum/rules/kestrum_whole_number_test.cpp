// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/rules/whole_number.h"

#include <QTest>

#include <cmath>
#include <limits>

// Checks toWholeNumber, which turns a float into a 32-bit whole number by rounding to the nearest,
// with exact halves going to the even neighbour. One table holds values with a result, up to both
// ends of the range, and the other holds values for which the returned optional must be empty.
class WholeNumberTest : public QObject {
    Q_OBJECT

private slots:
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void failsOutsideThe32BitRange_data();
    void failsOutsideThe32BitRange();
};

void WholeNumberTest::roundsHalvesToEven_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("7.5 up to even 8") << 7.5F << 8;
    QTest::newRow("8.5 down to even 8") << 8.5F << 8;
    QTest::newRow("9.5 up to even 10") << 9.5F << 10;
    QTest::newRow("-7.5 to even -8") << -7.5F << -8;
    QTest::newRow("-8.5 to even -8") << -8.5F << -8;
    QTest::newRow("0.5 down to 0") << 0.5F << 0;
    QTest::newRow("-0.5 up to 0") << -0.5F << 0;
    // Adding 0.5 and rounding down would fail here: the sum is not exact in float and becomes 1,
    // giving 1 instead of 0.
    QTest::newRow("just below a half rounds down") << 0.49999997F << 0;
    QTest::newRow("just above a half rounds up") << 2.5000002F << 3;
    QTest::newRow("2.4 to nearest") << 2.4F << 2;
    QTest::newRow("-2.6 to nearest") << -2.6F << -3;
    QTest::newRow("6.6 to odd 7") << 6.6F << 7;
    QTest::newRow("negative zero") << -0.0F << 0;
    QTest::newRow("largest half float") << 8388607.5F << 8388608;
    QTest::newRow("input limit") << 16777216.0F << 16777216;
    QTest::newRow("largest float below 2^31") << 2147483520.0F << 2147483520;
    // The range is lopsided: -2^31 fits, whereas +2^31 is in the failing table.
    QTest::newRow("-2^31 is the lowest value") << -2147483648.0F << std::numeric_limits<int>::min();
}

void WholeNumberTest::roundsHalvesToEven() {
    QFETCH(float, value);
    QFETCH(int, expected);
    const std::optional<std::int32_t> whole = toWholeNumber(value);
    // Checked first because reading an empty optional is undefined.
    QVERIFY(whole.has_value());
    QCOMPARE(*whole, expected);
}

void WholeNumberTest::failsOutsideThe32BitRange_data() {
    QTest::addColumn<float>("value");

    // The largest 32-bit integer, 2147483647, has no float of its own and converts to 2^31, so a
    // "not above the maximum" test done in float would wrongly accept this value.
    QTest::newRow("2^31, one above the largest") << 2147483648.0F;
    // Floats are 256 apart here, so this is -2147483904.
    QTest::newRow("first float below -2^31") << std::nextafter(-2147483648.0F, -INFINITY);
    QTest::newRow("1e30") << 1e30F;
    QTest::newRow("-1e30") << -1e30F;
    QTest::newRow("largest float") << std::numeric_limits<float>::max();
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
    QTest::newRow("-infinity") << -std::numeric_limits<float>::infinity();
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
}

void WholeNumberTest::failsOutsideThe32BitRange() {
    QFETCH(float, value);
    QVERIFY(!toWholeNumber(value).has_value());
}

QTEST_GUILESS_MAIN(WholeNumberTest)
#include "kestrum_whole_number_test.moc"
