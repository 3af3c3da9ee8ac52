// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/kestrum/rules/listing_comparison.h"

#include <QTest>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

// The fast listings against their loops as written: the product listing for
// every whole n up to 20000, and both listings on fractions, negatives and
// random floats; and both on the largest numbers, with the prime test of the
// loops answered from a table of primes of the test's own. (The sum listing's
// sweep of every whole n has its own program, so the two long sweeps run side
// by side.)
class ListingsOracleTest : public QObject {
    Q_OBJECT

private slots:
    void productsOfEveryWholeNumberAgree();
    void fractionsAndNegativesAgree();
    void randomFloatsAgree();
    void largeNumbersAgree_data();
    void largeNumbersAgree();

private:
    void compareBoth(float n);

    ListingComparison comparison_;
};

void ListingsOracleTest::compareBoth(float n) {
    const QString sums = comparison_.onSums(n);
    QVERIFY2(sums.isEmpty(), qPrintable(sums));
    const QString products = comparison_.onProducts(n);
    QVERIFY2(products.isEmpty(), qPrintable(products));
}

void ListingsOracleTest::productsOfEveryWholeNumberAgree() {
    for (int n = -20; n <= 20000; ++n) {
        const QString difference = comparison_.onProducts(static_cast<float>(n));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

// Quarters hit the halves that round to even; tenths are inexact in float.
void ListingsOracleTest::fractionsAndNegativesAgree() {
    for (int i = -400; i <= 4000; ++i) {
        compareBoth(static_cast<float>(i) / 4.0F);
        if (QTest::currentTestFailed()) {
            return;
        }
        compareBoth(static_cast<float>(i) / 10.0F);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    compareBoth(-2147483648.0F);
}

void ListingsOracleTest::randomFloatsAgree() {
    std::mt19937 random(1966);
    std::uniform_real_distribution<float> inRange(-100.0F, 50000.0F);
    for (int i = 0; i < 1000; ++i) {
        compareBoth(inRange(random));
        if (QTest::currentTestFailed()) {
            return;
        }
        // Any bit pattern the literal loops can take: tiny, subnormal and
        // negative values down to -2^31 among them.
        const float any = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (any <= 50000.0F && any >= -2147483648.0F) {
            compareBoth(any);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }
}

// The loops' prime test for their candidates, odd whole numbers from 3 to
// 2^23, looked up in a plain sieve; any other value is tried literally.
class PrimeTable {
public:
    PrimeTable() : composite_(kLargest + 1, false) {
        for (std::uint32_t p = 2; p * p <= kLargest; ++p) {
            for (std::uint32_t multiple = p * p; !composite_[p] && multiple <= kLargest;
                 multiple += p) {
                composite_[multiple] = true;
            }
        }
    }
    bool operator()(float x) const {
        const auto whole = static_cast<std::uint32_t>(x);
        if (x >= 3.0F && x <= static_cast<float>(kLargest) && static_cast<float>(whole) == x) {
            return !composite_[whole];
        }
        return literalIsPrime(x);
    }

private:
    static constexpr std::uint32_t kLargest = 1U << 23;
    std::vector<bool> composite_;
};

void ListingsOracleTest::largeNumbersAgree_data() {
    QTest::addColumn<float>("n");
    const auto row = [](const char *name, float n) { QTest::newRow(name) << n; };
    row("the limit, 2^24", 16777216.0F);
    row("the largest odd number, 2^24 - 1 = 3^2 * 5 * 7 * 13 * 17 * 241", 16777215.0F);
    row("2^24 - 2 = 2 * 47 * 178481, a prime factor far above the root", 16777214.0F);
    row("2^24 - 3, a prime: itself above the bound", 16777213.0F);
    row("2^23 + 1 = 3 * 2796203", 8388609.0F);
    row("4093^2, a prime squared", 16752649.0F);
    row("251^3, a prime cubed", 15813251.0F);
    row("2 * 3 * 5 * 7 * 11 * 13 * 17 * 19", 9699690.0F);
    row("3^2 * 5 * 7 * 11 * 13 * 17 * 19", 14549535.0F);
    row("a fraction just below 2^23", 8388607.5F);
    row("a fraction of a multiple of 3", 6291456.5F);
    row("a fraction near a million", 1000000.5F);
}

// The sums cross many of the sieve's segments; the products come from the
// factors of n.
void ListingsOracleTest::largeNumbersAgree() {
    QFETCH(float, n);
    static const PrimeTable table;
    ListingComparison comparison([](float x) { return table(x); });
    const QString sums = comparison.onSums(n);
    QVERIFY2(sums.isEmpty(), qPrintable(sums));
    const QString products = comparison.onProducts(n);
    QVERIFY2(products.isEmpty(), qPrintable(products));
}

QTEST_GUILESS_MAIN(ListingsOracleTest)
#include "kestrum_listings_oracle_test.moc"
