// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The arithmetic of the longest listings, every line as the listing hands it
// to the results list, checked by the plain checker (result_line_check), which
// shares nothing with the listings: the largest accepted number, its
// neighbours below it, and large random numbers. The GUI tests compare the
// window's lines with the listings' and leave their arithmetic to this test.
//
// The random numbers come from a seed that each run prints;
// KESTRUM_LISTING_SEED=<seed> repeats them.

#include "tests/kestrum/support/result_line_check.h"

#include <QTest>

#include <charconv>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

namespace {

constexpr std::uint32_t kDefaultSeed = 20261221;
constexpr int kLimit = 16777216;

// The seed in KESTRUM_LISTING_SEED, else the default; nothing when the
// variable holds no number from 0 to 4294967295.
std::optional<std::uint32_t> listingSeed() {
    const QByteArray given = qgetenv("KESTRUM_LISTING_SEED");
    if (given.isEmpty()) {
        return kDefaultSeed;
    }
    std::uint32_t seed = 0;
    const std::string_view text(given.constData(), static_cast<std::size_t>(given.size()));
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return seed;
}

} // namespace

class LargeListingLinesTest : public QObject {
    Q_OBJECT
private slots:
    void everyLineHolds_data();
    void everyLineHolds();
};

void LargeListingLinesTest::everyLineHolds_data() {
    QTest::addColumn<float>("n");
    for (int below = 0; below <= 3; ++below) {
        QTest::newRow(qPrintable(QString::number(kLimit - below)))
            << static_cast<float>(kLimit - below);
    }
    const std::optional<std::uint32_t> seed = listingSeed();
    if (!seed) {
        qFatal("KESTRUM_LISTING_SEED is not a whole number from 0 to 4294967295");
    }
    qInfo("seed %u (KESTRUM_LISTING_SEED=%u repeats these numbers)", *seed, *seed);
    std::mt19937 random(*seed);
    std::uniform_int_distribution<int> large(kLimit - 10'000'000, kLimit - 4);
    for (int i = 0; i < 3; ++i) {
        const int n = large(random);
        QTest::newRow(qPrintable(QStringLiteral("random %1 (seed %2)").arg(n).arg(*seed)))
            << static_cast<float>(n);
    }
}

void LargeListingLinesTest::everyLineHolds() {
    QFETCH(float, n);
    const QStringList sums = wiredSums(n);
    QVERIFY(!sums.isEmpty());
    for (const QStringList &lines : {sums, wiredProducts(n)}) {
        for (const QString &line : lines) {
            const QString problem = problemWithResultLine(line);
            QVERIFY2(problem.isEmpty(), qPrintable(line + QStringLiteral(": ") + problem));
        }
    }
}

QTEST_GUILESS_MAIN(LargeListingLinesTest)
#include "kestrum_large_listing_lines_test.moc"
