// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// What "验证1" and "验证2" do with each typed number, decided without a
// window: list, or which message to show.

#include "kestrum/rules/entry_decision.h"

#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(SumOutcome)
Q_DECLARE_METATYPE(ProductOutcome)

class EntryDecisionTest : public QObject {
    Q_OBJECT

private slots:
    void decidesBothButtons_data();
    void decidesBothButtons();
    void limitDigits();
};

void EntryDecisionTest::decidesBothButtons_data() {
    QTest::addColumn<double>("typed");
    QTest::addColumn<SumOutcome>("sums");
    QTest::addColumn<ProductOutcome>("products");

    const auto row = [](const char *name, double typed, SumOutcome sums, ProductOutcome products) {
        QTest::newRow(name) << typed << sums << products;
    };
    constexpr SumOutcome listSums = SumOutcome::List;
    constexpr SumOutcome even = SumOutcome::EvenMessage;
    constexpr SumOutcome sumsLimit = SumOutcome::LimitMessage;
    constexpr ProductOutcome listProducts = ProductOutcome::List;
    constexpr ProductOutcome prime = ProductOutcome::PrimeMessage;
    constexpr ProductOutcome productsLimit = ProductOutcome::LimitMessage;
    constexpr double inf = std::numeric_limits<double>::infinity();

    // clang-format off
    // Whole numbers: even from 6 on for the sums, not prime for the products.
    row("6, the smallest even number taken",         6.0,           listSums,  listProducts);
    row("7, odd and prime",                          7.0,           even,      prime);
    row("10",                                        10.0,          listSums,  listProducts);
    row("95, odd and composite",                     95.0,          even,      listProducts);
    row("97, prime",                                 97.0,          even,      prime);
    row("9, a square: 3 is within its half",         9.0,           even,      listProducts);
    row("16, no odd factor but not prime",           16.0,          listSums,  listProducts);
    row("4, even below 6; 2 is its half",            4.0,           even,      listProducts);
    row("2, prime",                                  2.0,           even,      prime);
    row("1, below 4 counts as prime",                1.0,           even,      prime);
    row("0, what empty text reads as",               0.0,           even,      prime);
    row("-0",                                        -0.0,          even,      prime);
    row("-8, even but negative",                     -8.0,          even,      prime);
    // Fractions: rounded to a whole number, halves to even, for the parity
    // and the remainder; the half of the value itself bounds the divisors.
    row("7.5 rounds to the even 8",                  7.5,           listSums,  listProducts);
    row("8.5 rounds to the even 8, not to 9",        8.5,           listSums,  listProducts);
    row("6.5 rounds to the even 6, not to 7",        6.5,           listSums,  listProducts);
    row("10.5 rounds to 10, not to the prime 11",    10.5,          listSums,  listProducts);
    row("6.6 rounds to the odd prime 7",             6.6,           even,      prime);
    row("6.4 rounds to 6",                           6.4,           listSums,  listProducts);
    row("5.9 rounds to 6 but lies below it",         5.9,           even,      listProducts);
    row("7.4 rounds to the prime 7",                 7.4,           even,      prime);
    row("2.5, below 4",                              2.5,           even,      prime);
    // The limit: what was typed counts, not the float it rounds to.
    row("16777215, the largest odd number taken",    16777215.0,    even,      listProducts);
    row("16777216, the limit itself",                16777216.0,    listSums,  listProducts);
    row("16777216.5 rounds to the limit",            16777216.5,    sumsLimit, productsLimit);
    row("16777217 rounds to the limit",              16777217.0,    sumsLimit, productsLimit);
    row("16777218",                                  16777218.0,    sumsLimit, productsLimit);
    // Beyond 32 bits and beyond float: the limit above, nothing to list below.
    row("largest float below 2^31",                  2147483520.0,  sumsLimit, productsLimit);
    row("2147483647 rounds to 2^31 as a float",      2147483647.0,  sumsLimit, productsLimit);
    row("2^31",                                      2147483648.0,  sumsLimit, productsLimit);
    row("1e30",                                      1e30,          sumsLimit, productsLimit);
    row("1e39, infinity as a float",                 1e39,          sumsLimit, productsLimit);
    row("largest double",                            std::numeric_limits<double>::max(), sumsLimit, productsLimit);
    row("infinity, what 1e999 reads as",             inf,           sumsLimit, productsLimit);
    row("-2147483649, below 32 bits",                -2147483649.0, even,      prime);
    row("-3e9, below 32 bits",                       -3e9,          even,      prime);
    row("-1e39, minus infinity as a float",          -1e39,         even,      prime);
    row("minus infinity",                            -inf,          even,      prime);
    // No text reads as NaN; should one, nothing is listed and nothing stops.
    row("NaN: not even, not prime, lists nothing",   std::numeric_limits<double>::quiet_NaN(), even, listProducts);
    // clang-format on
}

void EntryDecisionTest::decidesBothButtons() {
    QFETCH(double, typed);
    QFETCH(SumOutcome, sums);
    QFETCH(ProductOutcome, products);
    QCOMPARE(decideSumEntry(typed), sums);
    QCOMPARE(decideProductEntry(typed), products);
}

// The limit message shows the limit's digits.
void EntryDecisionTest::limitDigits() {
    QCOMPARE(inputLimitDigits(), std::string("16777216"));
}

QTEST_GUILESS_MAIN(EntryDecisionTest)
#include "kestrum_entry_decision_test.moc"
