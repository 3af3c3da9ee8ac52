// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/rules/is_prime.h"
#include "tests/kestrum/rules/literal_oracle.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

// Checks IsPrime in two ways: against a fixed table of values with known answers, then against the
// slow literalIsPrime over a large mixed set of floats. The table pins down the odd corners of the
// rule, where fractions are rounded before dividing and everything below 4 counts as prime. The
// sweep gathers its values into one vector first and then stops at the first disagreement. Its
// random values come from a fixed seed, so a failure repeats on the next run.
class IsPrimeTest : public QObject {
    Q_OBJECT

private slots:
    void answersAsTheRuleDoes_data();
    void answersAsTheRuleDoes();
    void agreesWithTrialDivisionToTheHalf();
};

void IsPrimeTest::answersAsTheRuleDoes_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<bool>("expected");

    QTest::newRow("2") << 2.0F << true;
    QTest::newRow("3") << 3.0F << true;
    QTest::newRow("5") << 5.0F << true;
    QTest::newRow("7") << 7.0F << true;
    QTest::newRow("97") << 97.0F << true;
    QTest::newRow("4: 2 divides and 2 is not above 2") << 4.0F << false;
    QTest::newRow("9") << 9.0F << false;
    QTest::newRow("15") << 15.0F << false;
    QTest::newRow("25, square of a prime") << 25.0F << false;
    QTest::newRow("49, square of a prime") << 49.0F << false;
    // Divisors start at 2 and run to half of x, so below 4 there is none to try and the answer
    // stays true, even for 1, 0 and negative values.
    QTest::newRow("1 is below 4") << 1.0F << true;
    QTest::newRow("0 is below 4") << 0.0F << true;
    QTest::newRow("-5 is below 4") << -5.0F << true;
    QTest::newRow("2.5 is below 4") << 2.5F << true;
    QTest::newRow("3.99 is below 4") << 3.99F << true;
    // The divisor bound comes from the unrounded value, the remainder from the rounded one: 7.5
    // gives the bound 3.75 and the number 8, which 2 divides.
    QTest::newRow("7.5 rounds to 8, 2 <= 3.75") << 7.5F << false;
    QTest::newRow("7.4 rounds to prime 7") << 7.4F << true;
    QTest::newRow("6.6 rounds to prime 7") << 6.6F << true;
    QTest::newRow("4.4 rounds to 4, 2 <= 2.2") << 4.4F << false;
    QTest::newRow("4.5 rounds to even 4") << 4.5F << false;
    QTest::newRow("5.5 rounds to even 6") << 5.5F << false;
    QTest::newRow("largest prime below 2^23") << 8388593.0F << true;
    QTest::newRow("largest prime below the limit") << 16777213.0F << true;
    QTest::newRow("2^24 - 1 = 3^2 * 5 * 7 * 13 * 17 * 241") << 16777215.0F << false;
    QTest::newRow("the limit") << 16777216.0F << false;
    QTest::newRow("largest float below 2^31") << 2147483520.0F << false;
    QTest::newRow("2^31 cannot be rounded, is even") << 2147483648.0F << false;
    QTest::newRow("largest float") << std::numeric_limits<float>::max() << false;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << false;
    QTest::newRow("-infinity is below 4") << -std::numeric_limits<float>::infinity() << true;
    // NaN must come out false although it has no divisor either, so "no divisor found" is not
    // enough to answer true.
    QTest::newRow("NaN: no comparison holds") << std::numeric_limits<float>::quiet_NaN() << false;
}

void IsPrimeTest::answersAsTheRuleDoes() {
    QFETCH(float, x);
    QFETCH(bool, expected);
    QCOMPARE(IsPrime(x), expected);
}

// The divisor search up to the square root against the rule's search up to
// the half, for every kind of value the literal test can take.
void IsPrimeTest::agreesWithTrialDivisionToTheHalf() {
    std::vector<float> values;
    for (int i = -100; i <= 30000; ++i) {
        values.push_back(static_cast<float>(i));
        values.push_back(static_cast<float>(i) + 0.5F);
        values.push_back(static_cast<float>(i) + 0.25F);
        values.push_back(static_cast<float>(i) - 0.25F);
    }
    for (int i = 16777190; i <= 16777216; ++i) {
        values.push_back(static_cast<float>(i));
    }
    // Just below 2^23 floats lie 0.5 apart, so these are the largest fractions a float can hold.
    // The last is 8388607.5; adding 1 then rounds to 8388608 and ends the loop.
    for (float half = 8388540.5F; half < 8388608.0F; half += 1.0F) {
        values.push_back(half);
    }
    std::mt19937 random(1742);
    std::uniform_real_distribution<float> fraction(-50.0F, 30000.0F);
    for (int i = 0; i < 20000; ++i) {
        values.push_back(fraction(random));
    }
    // Any bit pattern below 2^16: tiny, subnormal and negative values of every size.
    for (int i = 0; i < 20000; ++i) {
        // The generator's result type may be wider than 32 bits, and bit_cast needs both sides to
        // be the same size, hence the inner cast.
        const float any = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // The cap keeps the search up to the half short. NaN fails this comparison too, which is
        // why it is added by hand below.
        if (any < 65536.0F) {
            values.push_back(any);
        }
    }
    values.push_back(std::numeric_limits<float>::quiet_NaN());
    values.push_back(-std::numeric_limits<float>::infinity());

    for (const float x : values) {
        if (IsPrime(x) != literalIsPrime(x)) {
            // Nine significant digits are enough to identify a float exactly, so the reported
            // value can be copied into a table row.
            QFAIL(qPrintable(QStringLiteral("IsPrime(%1) differs from trial division")
                                 .arg(static_cast<double>(x), 0, 'g', 9)));
        }
    }
}

QTEST_GUILESS_MAIN(IsPrimeTest)
#include "kestrum_is_prime_test.moc"
