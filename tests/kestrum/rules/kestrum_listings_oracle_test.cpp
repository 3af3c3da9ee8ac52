#include "tests/kestrum/rules/listing_comparison.h"

#include <QTest>

#include <bit>
#include <cstdint>
#include <random>

// The fast listings against their loops as written: the product listing for
// every whole n up to 20000, and both listings on fractions, negatives and
// random floats. (The sum listing's sweep of every whole n has its own
// program, so the two long sweeps run side by side.)
class ListingsOracleTest : public QObject {
    Q_OBJECT

private slots:
    void productsOfEveryWholeNumberAgree();
    void fractionsAndNegativesAgree();
    void randomFloatsAgree();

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

QTEST_GUILESS_MAIN(ListingsOracleTest)
#include "kestrum_listings_oracle_test.moc"
