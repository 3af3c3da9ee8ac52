// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The results list's model holds each line as its prime and makes its text
// when asked: every line it gives, as display text and as tooltip, is the line
// the listing hands over as text, in order, over listings of every kind and
// across the blocks its primes are kept in; views learn of each listing in one
// insertion, and "初始化" empties it for good.

#include "kestrum/results/results_model.h"
#include "kestrum/rules/listings.h"
#include "tests/kestrum/rules/listing_lines.h"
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

// The text of every row in `role`; for the tooltip, its first line.
QStringList shownLines(const kestrum::ResultsModel &model, int role) {
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        lines << model.data(model.index(row), role).toString().section(u'\n', 0, 0);
    }
    return lines;
}

} // namespace

class ResultsModelTest : public QObject {
    Q_OBJECT
private slots:
    void holdsTheListingsLines();
    void clearingEmptiesTheList();
    void toolTipSaysWhereAndWhetherPrime_data();
    void toolTipSaysWhereAndWhetherPrime();
};

void ResultsModelTest::toolTipSaysWhereAndWhetherPrime_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("firstTerm");
    QTest::addColumn<QString>("secondTerm");
    // The model holds the lines of 验证1 on 100 (14 lines), 验证2 on 95 (2)
    // and 验证1 on 16777216 (564,162), 564,178 in all.
    const auto row = [](const char *name, int row, const char *toolTip, const char *first,
                        const char *second) {
        QTest::newRow(name) << row << QString::fromUtf8(toolTip) << QString::fromUtf8(first)
                            << QString::fromUtf8(second);
    };
    // clang-format off
    row("a sum of two primes",   0,      " 100= 3+ 97\n第 1 行，共 564178 行\n3 和 97 都是素数", "3", "97");
    row("a prime and no prime",  1,      " 100= 5+ 95\n第 2 行，共 564178 行\n5 是素数，95 不是素数", "5", "95");
    row("a product",             14,     " 95= 5* 19\n第 15 行，共 564178 行", "5", "19");
    row("the last line",         564177, " 16777216= 8388593+ 8388623\n第 564178 行，共 564178 行\n"
                                         "8388593 和 8388623 都是素数", "8388593", "8388623");
    // clang-format on
}

void ResultsModelTest::toolTipSaysWhereAndWhetherPrime() {
    QFETCH(int, row);
    QFETCH(QString, toolTip);
    QFETCH(QString, firstTerm);
    QFETCH(QString, secondTerm);
    kestrum::ResultsModel model;
    float candidate = 0.0F;
    float partner = 0.0F;
    model.appendListing(Listing::Sums, 100.0F, candidate, partner);
    model.appendListing(Listing::Products, 95.0F, candidate, partner);
    model.appendListing(Listing::Sums, 16777216.0F, candidate, partner);
    const QModelIndex line = model.index(row);
    QCOMPARE(line.data(Qt::ToolTipRole).toString(), toolTip);
    QCOMPARE(line.data(kestrum::ResultsModel::FirstTermRole).toString(), firstTerm);
    QCOMPARE(line.data(kestrum::ResultsModel::SecondTermRole).toString(), secondTerm);
}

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
