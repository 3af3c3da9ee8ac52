// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The results list's type-ahead search: the model finds the lines that start
// with the typed text from the numbers it holds, exactly as Qt's own search
// over every line's string does, without making those strings.

#include "kestrum/results/results_model.h"

#include <QList>
#include <QTest>

namespace {

// The listings behind the lines: "验证1" on 10, 8 and 7.5, "验证2" on 95 and
// 45, "验证1" on 16, so heads of different lengths, prefixes of one another
// (" 1" of " 10=" and " 16="), a fraction and both signs.
struct Listed {
    Listing listing;
    float n;
};
const Listed kListed[] = {{Listing::Sums, 10.0F},     {Listing::Sums, 8.0F},
                          {Listing::Products, 95.0F}, {Listing::Sums, 7.5F},
                          {Listing::Products, 45.0F}, {Listing::Sums, 16.0F}};
// Their lines, row by row:
//  0 " 10= 3+ 7"    1 " 10= 5+ 5"   2 " 8= 3+ 5"   3 " 95= 5* 19"   4 " 95= 19* 5"
//  5 " 7.5= 3+ 4.5" 6 " 45= 3* 15"  7 " 45= 5* 9"  8 " 16= 3+ 13"   9 " 16= 5+ 11"

// A model holding those lines that counts how often a line's string is made.
class CountingModel : public kestrum::ResultsModel {
public:
    CountingModel() {
        for (const Listed &each : kListed) {
            float candidate = 0.0F;
            float partner = 0.0F;
            appendListing(each.listing, each.n, candidate, partner);
        }
    }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override {
        ++madeStrings;
        return kestrum::ResultsModel::data(index, role);
    }
    mutable int madeStrings = 0;
};

QList<int> rowsOf(const QModelIndexList &found) {
    QList<int> rows;
    for (const QModelIndex &index : found) {
        rows << index.row();
    }
    return rows;
}

} // namespace

class ResultsSearchTest : public QObject {
    Q_OBJECT
private slots:
    void findsWhatQtsSearchFinds_data();
    void findsWhatQtsSearchFinds();
    void typeAheadMakesNoStrings();
};

// What the model's search finds, over the lines (type-ahead) and over their
// first terms compared as numbers: exactly what Qt's own search over their
// strings finds.
void ResultsSearchTest::findsWhatQtsSearchFinds_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("flags");
    const int typeAhead = Qt::MatchStartsWith | Qt::MatchWrap;
    const int exactly = Qt::MatchExactly | Qt::MatchWrap;
    const int line = Qt::DisplayRole;
    const int first = kestrum::ResultsModel::FirstTermRole;
    const auto row = [](int role, const char *name, int startRow, const char *typed, int hits,
                        int flags) {
        QTest::newRow(name) << role << startRow << QString::fromUtf8(typed) << hits << flags;
    };
    row(line, "line: a blank, from the top", 0, " ", 1, typeAhead);
    row(line, "line: a blank, every line from the top", 0, " ", -1, typeAhead);
    row(line, "line: a blank, from the middle, wrapping", 4, " ", -1, typeAhead);
    row(line, "line: a whole number and its equals sign", 0, " 8=", 1, typeAhead);
    row(line, "line: a prefix of two heads", 1, " 1", -1, typeAhead);
    row(line, "line: wraps round to an earlier line", 3, " 10", 1, typeAhead);
    row(line, "line: without wrapping, nothing earlier", 3, " 10", -1, Qt::MatchStartsWith);
    row(line, "line: a digit first: no line starts so", 0, "8", 1, typeAhead);
    row(line, "line: a fraction's head", 0, " 7.5", -1, typeAhead);
    row(line, "line: past the head into the prime", 0, " 95= 1", -1, typeAhead);
    row(line, "line: past the head into the second term", 0, " 45= 5* 9", -1, typeAhead);
    row(line, "line: past the head, no line of it", 0, " 95= 7", -1, typeAhead);
    row(line, "line: the whole line", 6, " 16= 5+ 11", 1, typeAhead);
    row(line, "line: longer than every line", 0, " 10= 3+ 7 and more", 1, typeAhead);
    row(line, "line: nothing typed matches every line", 5, "", -1, typeAhead);
    row(line, "line: a letter, case folded", 0, " 1e", -1, typeAhead);
    row(line, "line: a letter, case kept", 0, " 1E", -1, typeAhead | Qt::MatchCaseSensitive);
    row(line, "line: not ASCII matches nothing", 0, " １", -1, typeAhead);
    row(line, "line: two hits, wrapping", 7, " 1", 2, typeAhead);
    row(line, "line: no hit asked for", 0, " ", 0, typeAhead);
    row(line, "line: other kinds of search are Qt's own", 0, " 8= 3+ 5", -1,
        Qt::MatchExactly | Qt::MatchWrap);
    row(line, "line: containing is Qt's own", 0, "19", -1, Qt::MatchContains);
    row(first, "first term: a digit, every line", 0, "5", -1, typeAhead);
    row(first, "first term: a digit, from the middle, wrapping", 6, "3", 1, typeAhead);
    row(first, "first term: two digits: 19, not 1", 0, "19", -1, typeAhead);
    row(first, "first term: a prefix of longer terms only", 0, "1", -1, typeAhead);
    row(first, "first term: without wrapping", 6, "5", -1, Qt::MatchStartsWith);
    row(first, "first term: no term starts so", 0, "7", -1, typeAhead);
    row(first, "first term: longer than every term", 0, "191", -1, typeAhead);
    row(first, "first term: a 0 in front", 0, "05", -1, typeAhead);
    row(first, "first term: a blank in front", 0, " 5", -1, typeAhead);
    row(first, "first term: a sign", 0, "+5", -1, typeAhead);
    row(first, "first term: a letter", 0, "e", -1, typeAhead);
    row(first, "first term: full-width digits", 0, "５", -1, typeAhead);
    row(first, "first term: nothing typed", 0, "", -1, typeAhead);
    row(first, "first term: very many digits", 0, "1234567890123456789012", -1, typeAhead);
    row(first, "first term: exactly, a term", 4, "5", -1, exactly);
    row(first, "first term: exactly, not the start of one", 0, "1", -1, exactly);
    row(first, "first term: exactly, one hit from the middle", 4, "3", 1, exactly);
}

void ResultsSearchTest::findsWhatQtsSearchFinds() {
    QFETCH(int, role);
    QFETCH(int, startRow);
    QFETCH(QString, typed);
    QFETCH(int, hits);
    QFETCH(int, flags);
    const CountingModel model;
    const QModelIndex start = model.index(startRow);
    const auto matchFlags = Qt::MatchFlags(flags);
    const QList<int> found = rowsOf(model.match(start, role, typed, hits, matchFlags));
    const QList<int> qts =
        rowsOf(model.QAbstractItemModel::match(start, role, typed, hits, matchFlags));
    QCOMPARE(found, qts);
}

void ResultsSearchTest::typeAheadMakesNoStrings() {
    CountingModel model;
    const QModelIndexList found =
        model.match(model.index(3), Qt::DisplayRole, QStringLiteral(" 16= 5"), 1,
                    Qt::MatchStartsWith | Qt::MatchWrap);
    QCOMPARE(rowsOf(found), QList<int>{9});
    QCOMPARE(model.madeStrings, 0);
    // Qt's own search makes a string of every line it passes.
    model.madeStrings = 0;
    (void)model.QAbstractItemModel::match(model.index(3), Qt::DisplayRole, QStringLiteral(" 16= 5"),
                                          1, Qt::MatchStartsWith | Qt::MatchWrap);
    QVERIFY(model.madeStrings > 0);
}

QTEST_GUILESS_MAIN(ResultsSearchTest)
#include "kestrum_results_search_test.moc"
