// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/kestrum/rules/listing_comparison.h"

#include <QTest>

// The fast sum listing against its loop as written, for every whole n up to
// 20000 (negative, small and odd n included, which the listing takes too).
class SumsOracleTest : public QObject {
    Q_OBJECT

private slots:
    void everyWholeNumberAgrees();
};

void SumsOracleTest::everyWholeNumberAgrees() {
    ListingComparison comparison;
    for (int n = -20; n <= 20000; ++n) {
        const QString difference = comparison.onSums(static_cast<float>(n));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

QTEST_GUILESS_MAIN(SumsOracleTest)
#include "kestrum_sums_oracle_test.moc"
