// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The results list's model holds each line as its prime and makes its text
// when asked: every line it gives, as display text and as tooltip, is the line
// the listing hands over as text, in order, over listings of every kind and
// across the blocks its primes are kept in; views learn of each listing in one
// insertion, and "初始化" empties it for good.

#include "kestrum/rules/listings.h"
#include "kestrum/windows/results_model.h"
#include "tests/support/exact_float.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <string>

namespace {

struct Listed {
    Listing listing;
    float n;
};

// The lines the text listing hands over for n, and the values it leaves.
struct TextRun {
    QStringList lines;
    float candidate = -1.0F;
    float partner = -1.0F;
};

TextRun textListing(Listed listed) {
    TextRun run;
    const LineSink sink = [&run](const std::string &line) {
        run.lines << QString::fromStdString(line);
    };
    (listed.listing == Listing::Sums ? ListSums : ListProducts)(listed.n, run.candidate,
                                                                run.partner, sink);
    return run;
}

QStringList shownLines(const kestrum::ResultsModel &model, int role) {
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        lines << model.data(model.index(row), role).toString();
    }
    return lines;
}

} // namespace

class ResultsModelTest : public QObject {
    Q_OBJECT
private slots:
    void holdsTheListingsLines();
    void clearingEmptiesTheList();
};

// 16777216 alone gives 564,162 lines, more than two blocks of primes.
void ResultsModelTest::holdsTheListingsLines() {
    const Listed listings[] = {
        {Listing::Sums, 16777216.0F},
        {Listing::Products, 45.0F},
        {Listing::Sums, 7.5F},
        {Listing::Products, 16.0F},
        {Listing::Products, 16777215.0F},
        {Listing::Sums, 16777214.0F},
        {Listing::Sums, 10.0F},
    };
    kestrum::ResultsModel model;
    QSignalSpy inserted(&model, &kestrum::ResultsModel::rowsInserted);
    QStringList expected;
    int insertions = 0;
    for (const Listed listed : listings) {
        float candidate = -1.0F;
        float partner = -1.0F;
        model.appendListing(listed.listing, listed.n, candidate, partner);
        const TextRun text = textListing(listed);
        COMPARE_EXACT(candidate, text.candidate);
        COMPARE_EXACT(partner, text.partner);
        expected << text.lines;
        insertions += text.lines.isEmpty() ? 0 : 1;
    }
    QCOMPARE(model.rowCount(), expected.size());
    QCOMPARE(inserted.size(), insertions);
    QVERIFY(shownLines(model, Qt::DisplayRole) == expected);
    QVERIFY(shownLines(model, Qt::ToolTipRole) == expected);
    QVERIFY(!model.data(model.index(model.rowCount()), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(0), Qt::EditRole).isValid());
}

void ResultsModelTest::clearingEmptiesTheList() {
    kestrum::ResultsModel model;
    float candidate = 0.0F;
    float partner = 0.0F;
    model.appendListing(Listing::Sums, 16777216.0F, candidate, partner);
    QSignalSpy reset(&model, &kestrum::ResultsModel::modelReset);
    model.clear();
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 0);
    model.appendListing(Listing::Products, 95.0F, candidate, partner);
    QCOMPARE(shownLines(model, Qt::DisplayRole),
             QStringList({QStringLiteral(" 95= 5* 19"), QStringLiteral(" 95= 19* 5")}));
}

QTEST_GUILESS_MAIN(ResultsModelTest)
#include "kestrum_results_model_test.moc"
