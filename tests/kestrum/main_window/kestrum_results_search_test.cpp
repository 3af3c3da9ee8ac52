// The results list's type-ahead search: the model finds the lines that start
// with the typed text in its packed lines, exactly as Qt's own search over
// every line's string does, without making those strings.

#include "goldbach/windows/results_model.h"

#include <QList>
#include <QTest>

#include <string>

namespace {

// The lines of "验证1" on 10 and 8, of "验证2" on 95, and a few made-up ones
// that tell case, prefixes and the end of a line apart.
const QStringList kLines = {
    QStringLiteral(" 10= 3+ 7"),        QStringLiteral(" 10= 5+ 5"),  QStringLiteral(" 8= 3+ 5"),
    QStringLiteral(" 95= 5* 19"),       QStringLiteral(" 95= 19* 5"), QStringLiteral("-3= 3+-6"),
    QStringLiteral(" 1e+08= 3+ 1e+08"), QStringLiteral(" 1E"),        QStringLiteral(" 1"),
};

// A model holding `lines` that counts how often a line's string is made.
class CountingModel : public kestrum::ResultsModel {
public:
    // The lambda holds `lines` by reference, so it may run only while the caller's list is alive.
    // Each line reaches the sink as UTF-8.
    explicit CountingModel(const QStringList &lines) {
        appendListing([&lines](const LineSink &sink) {
            for (const QString &line : lines) {
                sink(line.toStdString());
            }
        });
    }
    // Qt's own search reads lines through this virtual call, so it is counted here, whatever the
    // role asked for. The counter is mutable because data() is const.
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override {
        ++madeStrings;
        return kestrum::ResultsModel::data(index, role);
    }
    mutable int madeStrings = 0;
};

// Keeps the order of `found`, so comparing two results also compares the order of the hits, which
// shows where a search wrapped.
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
    // Qt Test pairs this with the slot below by the `_data` suffix: rename both together, or the
    // test loses its rows.
    void findsWhatQtsSearchFinds_data();
    void findsWhatQtsSearchFinds();
    void typeAheadMakesNoStrings();
};

void ResultsSearchTest::findsWhatQtsSearchFinds_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("flags");
    const int typeAhead = Qt::MatchStartsWith | Qt::MatchWrap;
    // `hits` of -1 asks for every match. `typed` is read as UTF-8 because one row holds a
    // character outside ASCII.
    const auto row = [](const char *name, int startRow, const char *typed, int hits, int flags) {
        QTest::newRow(name) << startRow << QString::fromUtf8(typed) << hits << flags;
    };
    // clang-format off
    row("a blank, from the top",                 0, " ",       1,  typeAhead);
    row("a blank, every line from the top",      0, " ",       -1, typeAhead);
    // Goes through rows 4 to 8, then 0 to 3: the hits are 4, 6, 7, 8, 0, 1, 2, 3, without row 5,
    // which starts with a minus sign.
    row("a blank, from the middle, wrapping",    4, " ",       -1, typeAhead);
    row("a whole number and its equals sign",    0, " 8=",     1,  typeAhead);
    // Hits 1, 6, 7, 8, then 0. Row 8 is exactly the typed text, so the match ends where the line
    // does.
    row("a prefix of two numbers",               1, " 1",      -1, typeAhead);
    row("wraps round to an earlier line",        3, " 10",     1,  typeAhead);
    row("without wrapping, nothing earlier",     3, " 10",     -1, Qt::MatchStartsWith);
    row("a digit first: no line starts so",      0, "8",       1,  typeAhead);
    row("a minus sign first",                    2, "-3",      1,  typeAhead);
    row("longer than every line",                0, " 10= 3+ 7 and more", 1, typeAhead);
    row("nothing typed matches every line",      5, "",        -1, typeAhead);
    // Finds rows 6 and 7; the next two searches, with case kept, find only 6 and only 7.
    row("case folded: e finds E",                0, " 1e",     -1, typeAhead);
    row("case kept: e does not find E",          0, " 1e",     -1, typeAhead | Qt::MatchCaseSensitive);
    row("case kept: E finds E only",             0, " 1E",     -1, typeAhead | Qt::MatchCaseSensitive);
    row("not ASCII matches nothing",             0, " １",     -1, typeAhead);
    // Rows 7 and 8 do not match, so both hits, 3 and 4, come after the wrap.
    row("two hits, wrapping",                    7, " 9",      2,  typeAhead);
    row("other kinds of search are Qt's own",    0, " 8= 3+ 5", -1, Qt::MatchExactly | Qt::MatchWrap);
    row("containing is Qt's own",                0, "19",      -1, Qt::MatchContains);
    // clang-format on
}

void ResultsSearchTest::findsWhatQtsSearchFinds() {
    QFETCH(int, startRow);
    QFETCH(QString, typed);
    QFETCH(int, hits);
    QFETCH(int, flags);
    const CountingModel model(kLines);
    const QModelIndex start = model.index(startRow);
    const auto matchFlags = Qt::MatchFlags(flags);
    const QList<int> found = rowsOf(model.match(start, Qt::DisplayRole, typed, hits, matchFlags));
    // The qualified name bypasses the model's override and runs Qt's search on the same lines. The
    // expected rows come from here, so a new table row needs only its inputs.
    const QList<int> qts =
        rowsOf(model.QAbstractItemModel::match(start, Qt::DisplayRole, typed, hits, matchFlags));
    QCOMPARE(found, qts);
}

void ResultsSearchTest::typeAheadMakesNoStrings() {
    CountingModel model(kLines);
    // From row 3 the only hit, row 2, is the last line reached, so the search has to pass all
    // nine.
    const QModelIndexList found = model.match(model.index(3), Qt::DisplayRole, QStringLiteral(" 8"),
                                              1, Qt::MatchStartsWith | Qt::MatchWrap);
    QCOMPARE(rowsOf(found), QList<int>{2});
    QCOMPARE(model.madeStrings, 0);
    // Qt's own search makes a string of every line it passes.
    model.madeStrings = 0;
    (void)model.QAbstractItemModel::match(model.index(3), Qt::DisplayRole, QStringLiteral(" 8"), 1,
                                          Qt::MatchStartsWith | Qt::MatchWrap);
    // Shows that the counter does count, without which the zero above would prove nothing.
    QVERIFY(model.madeStrings > 0);
}

// No widget is made, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(ResultsSearchTest)
#include "kestrum_results_search_test.moc"
