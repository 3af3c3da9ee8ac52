// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The main window's handlers, driven through the entry box and the buttons:
// what each entry gives on "验证1" and "验证2", the messages, the results list
// over several runs, the reset and the window values.

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/kestrum/support/kestrum_entries.h"
#include "tests/support/exact_float.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

namespace {

const QString kSums = QStringLiteral("Command1");
const QString kProducts = QStringLiteral("Command3");
const QString kReset = QStringLiteral("Command2");

// The row of L1 shown at the top of its one-row viewport, -1 if none is.
int topRow(QAbstractItemView *list) {
    // L1 scrolls per item: its scroll bar counts rows.
    const int row = list->verticalScrollBar()->value();
    const QModelIndex index = list->model()->index(row, 0);
    return list->visualRect(index).contains(QPoint(2, 2)) ? row : -1;
}

// Waits until L1 shows this row at its top.
bool showsAtTop(QAbstractItemView *list, int row) {
    return waitUntil([list, row] { return topRow(list) == row; },
                     QStringLiteral("L1 to show line %1 at its top").arg(row));
}

} // namespace

class Form1ListingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }

    void startState();
    void entryOnButton_data();
    void entryOnButton();
    void resultsAccumulateOverRuns();
    void windowValuesAfterListing_data();
    void windowValuesAfterListing();
    void resetClearsResultsEntryAndValues();
    void largestAcceptedNumber();
    void resultsListStepsThroughLinesWithItsArrows();
    void newListingIsShownAndCurrent_data();
    void newListingIsShownAndCurrent();
    void screenReaderReadsEveryResultLine();
};

void Form1ListingTest::startState() {
    KestrumDriver window;
    VERIFY_WAITED(waitForFocus(window.text1()));
    QVERIFY(window.text1()->text().isEmpty());
    QVERIFY(window.results().isEmpty());
    QCOMPARE(window.list1()->count(), 21);
    COMPARE_EXACT(window.form1()->number(), 0.0F);
    COMPARE_EXACT(window.form1()->candidate(), 0.0F);
    COMPARE_EXACT(window.form1()->partner(), 0.0F);
}

void Form1ListingTest::entryOnButton_data() {
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("entryAfter");
    QTest::addColumn<QString>("focusAfter");

    const auto row = [](const char *name, const QString &button, const QString &entry,
                        const QStringList &lines, Outcome outcome, const QString &entryAfter,
                        const QString &focusAfter) {
        QTest::newRow(name) << button << entry << lines << outcome << entryAfter << focusAfter;
    };
    using enum Outcome;
    const QStringList none;
    // Hostile entries, those beyond the limit among them, are tried on both
    // buttons by the robustness tests; these are the everyday ones.
    // clang-format off
    // "验证1": accepted even numbers and the rejections.
    row("sums of 10: both odd primes up to 5",            kSums, "10",  {" 10= 3+ 7", " 10= 5+ 5"}, Lines, "10",  "Text1");
    row("sums of 7.5: rounds to the even 8, bound 3.75",  kSums, "7.5", {" 7.5= 3+ 4.5"},           Lines, "7.5", "Text1");
    row("sums of 6: the smallest accepted",               kSums, "6",   {" 6= 3+ 3"},               Lines, "6",   "Text1");
    row("sums of 7: odd is rejected, entry kept",         kSums, "7",   none, EvenMessage,                 "7",   "Text1");
    row("sums of empty entry: reads as 0",                kSums, "",    none, EvenMessage,                 "",    "Text1");
    row("sums of 6.6: rounds to the odd 7",               kSums, "6.6", none, EvenMessage,                 "6.6", "Text1");
    row("sums of 4: even but below 6",                    kSums, "4",   none, EvenMessage,                 "4",   "Text1");
    // "验证2": composite numbers and the prime message.
    row("products of 95: both factors, in increasing order", kProducts, "95", {" 95= 5* 19", " 95= 19* 5"}, Lines, "95", "Command3");
    row("products of 12: an even cofactor is listed too",    kProducts, "12", {" 12= 3* 4"},                Lines, "12", "Command3");
    row("products of 16: no odd prime factor, no message",   kProducts, "16", none, Lines,                         "16", "Command3");
    row("products of 7: a prime, entry emptied",             kProducts, "7",   none, PrimeMessage,                 "",   "Text1");
    row("products of 1: below 4 counts as prime",            kProducts, "1",   none, PrimeMessage,                 "",   "Text1");
    row("products of empty entry: 0 counts as prime",        kProducts, "",    none, PrimeMessage,                 "",   "Text1");
    row("products of 7.4: rounded 7 has no divisor",         kProducts, "7.4", none, PrimeMessage,                 "",   "Text1");
    // clang-format on
}

void Form1ListingTest::entryOnButton() {
    QFETCH(QString, buttonName);
    QFETCH(QString, entry);
    QFETCH(QStringList, lines);
    QFETCH(Outcome, outcome);
    QFETCH(QString, entryAfter);
    QFETCH(QString, focusAfter);

    KestrumDriver window;
    window.type(entry);
    const MessageBoxSeen seen = window.clickExpectingMessage(buttonName);

    const QString boxProblem = messageBoxProblem(seen, outcome);
    QVERIFY2(boxProblem.isEmpty(), qPrintable(boxProblem));
    QCOMPARE(window.results(), lines);
    QCOMPARE(window.text1()->text(), entryAfter);
    VERIFY_WAITED(waitForFocus(window.control(focusAfter)));
}

void Form1ListingTest::resultsAccumulateOverRuns() {
    KestrumDriver window;
    window.type(QStringLiteral("10"));
    window.click(kSums);
    window.type(QStringLiteral("8"));
    window.click(kSums);
    QCOMPARE(window.results(), (QStringList{" 10= 3+ 7", " 10= 5+ 5", " 8= 3+ 5"}));

    // Neither a rejection nor a prime message takes lines away.
    window.type(QStringLiteral("7"));
    QVERIFY(window.clickExpectingMessage(kSums).shown);
    QVERIFY(window.clickExpectingMessage(kProducts).shown);
    window.type(QStringLiteral("45"));
    window.click(kProducts);
    QCOMPARE(window.results(),
             (QStringList{" 10= 3+ 7", " 10= 5+ 5", " 8= 3+ 5", " 45= 3* 15", " 45= 5* 9"}));
}

void Form1ListingTest::windowValuesAfterListing_data() {
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<float>("number");
    QTest::addColumn<float>("candidate");
    QTest::addColumn<float>("partner");

    // Candidate ends on the first odd value past the bound; Partner holds the
    // second term of the last prime tried, listed or not.
    // clang-format off
    QTest::newRow("sums of 10")                                   << kSums     << "10"  << 10.0F << 7.0F  << 5.0F;
    QTest::newRow("sums of 7.5")                                  << kSums     << "7.5" << 7.5F  << 5.0F  << 4.5F;
    QTest::newRow("products of 95: last prime 47 gives no line")  << kProducts << "95"  << 95.0F << 49.0F << 95.0F / 47.0F;
    QTest::newRow("products of 16: quotient of 7, never listed")  << kProducts << "16"  << 16.0F << 9.0F  << 16.0F / 7.0F;
    // clang-format on
}

void Form1ListingTest::windowValuesAfterListing() {
    QFETCH(QString, buttonName);
    QFETCH(QString, entry);
    QFETCH(float, number);
    QFETCH(float, candidate);
    QFETCH(float, partner);

    KestrumDriver window;
    window.type(entry);
    window.click(buttonName);
    COMPARE_EXACT(window.form1()->number(), number);
    COMPARE_EXACT(window.form1()->candidate(), candidate);
    COMPARE_EXACT(window.form1()->partner(), partner);
}

void Form1ListingTest::resetClearsResultsEntryAndValues() {
    KestrumDriver window;
    const QStringList preset = window.presetItems();
    window.type(QStringLiteral("100"));
    window.click(kSums);
    window.type(QStringLiteral("95"));
    window.click(kProducts);
    QCOMPARE(window.results().size(), 16);

    window.click(kReset);
    QVERIFY(window.results().isEmpty());
    QVERIFY(window.text1()->text().isEmpty());
    VERIFY_WAITED(waitForFocus(window.text1()));
    COMPARE_EXACT(window.form1()->number(), 0.0F);
    COMPARE_EXACT(window.form1()->candidate(), 0.0F);
    COMPARE_EXACT(window.form1()->partner(), 0.0F);
    QCOMPARE(window.presetItems(), preset);

    // The list takes new lines again after the reset.
    window.type(QStringLiteral("8"));
    window.click(kSums);
    QCOMPARE(window.results(), QStringList{" 8= 3+ 5"});
}

void Form1ListingTest::largestAcceptedNumber() {
    KestrumDriver window;
    window.type(QStringLiteral("16777216"));
    window.click(kSums);
    const QStringList lines = window.results();
    QCOMPARE(lines.size(), 564162);
    QCOMPARE(lines.first(), QStringLiteral(" 16777216= 3+ 16777213"));
    QCOMPARE(lines.last(), QStringLiteral(" 16777216= 8388593+ 8388623"));
    COMPARE_EXACT(window.form1()->candidate(), 8388609.0F);

    // The window stays usable: the list scrolls to its end and back, and the
    // next listing is appended after the last line.
    window.l1()->scrollToBottom();
    QCOMPARE(topRow(window.l1()), 564161);
    window.l1()->scrollToTop();
    QCOMPARE(topRow(window.l1()), 0);
    window.type(QStringLiteral("10"));
    window.click(kSums);
    QCOMPARE(window.results().size(), 564164);
}

void Form1ListingTest::resultsListStepsThroughLinesWithItsArrows() {
    KestrumDriver window;
    window.type(QStringLiteral("100"));
    window.click(kSums);
    QAbstractItemView *list = window.l1();
    QCOMPARE(topRow(list), 0);

    QScrollBar *bar = list->verticalScrollBar();
    QVERIFY(bar->isVisible());
    const QRect down = scrollBarPart(bar, QStyle::SC_ScrollBarAddLine);
    const QRect up = scrollBarPart(bar, QStyle::SC_ScrollBarSubLine);
    QVERIFY(!down.isEmpty() && !up.isEmpty());

    QTest::mouseClick(bar, Qt::LeftButton, {}, down.center());
    VERIFY_WAITED(showsAtTop(list, 1));
    QTest::mouseClick(bar, Qt::LeftButton, {}, down.center());
    VERIFY_WAITED(showsAtTop(list, 2));
    QCOMPARE(list->model()->index(topRow(list), 0).data().toString(),
             QStringLiteral(" 100= 7+ 93"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, up.center());
    VERIFY_WAITED(showsAtTop(list, 1));
}

void Form1ListingTest::newListingIsShownAndCurrent_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");
    // The first line of the second listing, in the row it takes; -1 where
    // the second listing has no line, and the row stays where it was.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("line");
    // 100 gives 14 lines, " 100= 3+ 97" to " 100= 47+ 53".
    QTest::newRow("验证1") << kSums << "200" << 14 << " 200= 3+ 197";
    QTest::newRow("验证2") << kProducts << "95" << 14 << " 95= 5* 19";
    QTest::newRow("验证2, no odd prime factor") << kProducts << "16" << -1 << " 100= 7+ 93";
}

// A pupil types 100 and 验证1, steps to the third line, then types another
// number: the row then shows the new listing's first line, selected and
// current, so that a copy or a step goes on from there.
void Form1ListingTest::newListingIsShownAndCurrent() {
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QFETCH(int, row);
    QFETCH(QString, line);
    KestrumDriver window;
    window.type(QStringLiteral("100"));
    window.click(kSums);
    QAbstractItemView *list = window.l1();
    QCOMPARE(list->currentIndex().row(), 0);
    list->setCurrentIndex(list->model()->index(2, 0));
    VERIFY_WAITED(showsAtTop(list, 2));

    window.type(entry);
    window.click(button);
    const int expected = row >= 0 ? row : 2;
    VERIFY_WAITED(showsAtTop(list, expected));
    QCOMPARE(list->indexAt(QPoint(2, 2)).data().toString(), line);
    QCOMPARE(list->currentIndex().row(), expected);
    QCOMPARE(list->selectionModel()->selectedRows(), QModelIndexList{list->currentIndex()});
    if (row >= 0 && button == kSums) {
        saveScreenshotIfAsked(window.form1(), QStringLiteral("kestrum_second_listing_shown"));
    }
}

void Form1ListingTest::screenReaderReadsEveryResultLine() {
    KestrumDriver window;
    window.type(QStringLiteral("10"));
    window.click(kSums);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(window.l1());
    QVERIFY(list != nullptr);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("结果列表"));
    QAccessibleTableInterface *table = list->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral(" 10= 3+ 7"));
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral(" 10= 5+ 5"));
}

QTEST_MAIN(Form1ListingTest)
#include "kestrum_form1_listing_test.moc"
