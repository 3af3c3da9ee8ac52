// The main window's handlers, driven through the entry box and the buttons:
// what each entry gives on "验证1" and "验证2", the messages, the results list
// over several runs, the reset and the window values.

#include "kestrum_application.h"
#include "kestrum_driver.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

// Each test opens its own window, so no test sees lines or values left by another. Input goes
// through the entry box and real button names; the outcome is read back as exact result strings,
// message box contents, focus and the three float values of the form. Tables of rows feed the two
// data-driven tests, and a row with an empty message means that no box may open. Waits are used
// where focus or scrolling is checked after an action, while texts and values are compared at
// once.
const QString kSums = QStringLiteral("Command1");
// The names do not follow the captions: Command3 is "验证2", while Command2 is the reset.
const QString kProducts = QStringLiteral("Command3");
const QString kReset = QStringLiteral("Command2");
const QString kEvenMessage = QStringLiteral("请重新输入>=6的偶数");
const QString kPrimeMessage = QStringLiteral("该自然数是素数，请重新输入下一个自然数！");
// 16777216 is 2^24, up to which a float holds whole numbers exactly. 16777217 already rounds down
// to it, so the rows below expect the limit to apply to the typed number, not to its float.
const QString kLimitMessage = QStringLiteral("请重新输入<=16777216的数");

// The row of L1 shown at the top of its one-row viewport, -1 if none is.
int topRow(QListView *list) {
    // L1 scrolls per item: its scroll bar counts rows.
    const int row = list->verticalScrollBar()->value();
    // With an empty list this index is invalid and its rectangle is empty, so the function returns
    // -1 instead of 0. The check on the rectangle also catches a scroll value whose row is not
    // laid out at the top.
    const QModelIndex index = list->model()->index(row, 0);
    return list->visualRect(index).contains(QPoint(2, 2)) ? row : -1;
}

// Waits until L1 shows this row at its top.
bool showsAtTop(QListView *list, int row) {
    // Polls the row actually laid out at the top, not just the scroll bar value, so a click counts
    // once the list has followed it.
    return waitUntil([list, row] { return topRow(list) == row; },
                     QStringLiteral("L1 to show line %1 at its top").arg(row));
}

} // namespace

// Qt Test calls the private slots itself and runs a test once per row of the slot with the same
// name plus _data.
class Form1ListingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupKestrumApplication(*qApp); }

    void startState();
    void entryOnButton_data();
    void entryOnButton();
    void resultsAccumulateOverRuns();
    void windowValuesAfterListing_data();
    void windowValuesAfterListing();
    void resetClearsResultsEntryAndValues();
    void largestAcceptedNumber();
    void resultsListStepsThroughLinesWithItsArrows();
    void screenReaderReadsEveryResultLine();
};

// Pins the values that the reset test expects to return to: empty entry, empty results and zeros
// in all three floats.
void Form1ListingTest::startState() {
    KestrumDriver window;
    VERIFY_WAITED(waitForFocus(window.text1()));
    QVERIFY(window.text1()->text().isEmpty());
    QVERIFY(window.results().isEmpty());
    QCOMPARE(window.list1()->count(), 21);
    QCOMPARE(window.form1()->number(), 0.0F);
    QCOMPARE(window.form1()->candidate(), 0.0F);
    QCOMPARE(window.form1()->partner(), 0.0F);
}

// Every accepted or refused sum leaves the focus in Text1. An accepted product leaves it on the
// clicked button, and a refusal or prime message sends it to Text1.
void Form1ListingTest::entryOnButton_data() {
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("entryAfter");
    QTest::addColumn<QString>("focusAfter");

    const QStringList none;
    // "验证1": accepted even numbers and the rejections.
    QTest::newRow("sums of 10: both odd primes up to 5")
        << kSums << "10" << QStringList{" 10= 3+ 7", " 10= 5+ 5"} << ""
        << "10"
        << "Text1";
    // Rounding decides only whether the entry is even. The listing uses 7.5 itself: the bound is
    // 7.5 / 2 = 3.75, so 3 is the one prime tried, and its partner is 7.5 - 3 = 4.5.
    QTest::newRow("sums of 7.5: rounds to the even 8, bound 3.75")
        << kSums << "7.5" << QStringList{" 7.5= 3+ 4.5"} << ""
        << "7.5"
        << "Text1";
    QTest::newRow("sums of 6: the smallest accepted")
        << kSums << "6" << QStringList{" 6= 3+ 3"} << ""
        << "6"
        << "Text1";
    QTest::newRow("sums of 7: odd is rejected, entry kept")
        << kSums << "7" << none << kEvenMessage << "7"
        << "Text1";
    QTest::newRow("sums of empty entry: reads as 0") << kSums << "" << none << kEvenMessage << ""
                                                     << "Text1";
    QTest::newRow("sums of 6.6: rounds to the odd 7")
        << kSums << "6.6" << none << kEvenMessage << "6.6"
        << "Text1";
    QTest::newRow("sums of 4: even but below 6") << kSums << "4" << none << kEvenMessage << "4"
                                                 << "Text1";
    QTest::newRow("sums of text: reads as 0") << kSums << "abc" << none << kEvenMessage << "abc"
                                              << "Text1";
    // Minus infinity is not above the limit, so it gets the even-number message. Compare 1e39
    // below, which is refused by the limit.
    QTest::newRow("sums of -1e39: minus infinity in float, not a whole number")
        << kSums << "-1e39" << none << kEvenMessage << "-1e39"
        << "Text1";
    QTest::newRow("sums of -4e9: even but beyond the 32-bit range")
        << kSums << "-4e9" << none << kEvenMessage << "-4e9"
        << "Text1";
    QTest::newRow("sums of 16777217: rounds to the limit, yet typed above it")
        << kSums << "16777217" << none << kLimitMessage << "16777217"
        << "Text1";
    QTest::newRow("sums of 16777218: above the limit")
        << kSums << "16777218" << none << kLimitMessage << "16777218"
        << "Text1";
    QTest::newRow("sums of 1e39: infinity in float")
        << kSums << "1e39" << none << kLimitMessage << "1e39"
        << "Text1";

    // "验证2": composite numbers, the prime message and the refusals.
    QTest::newRow("products of 95: both factors, in increasing order")
        << kProducts << "95" << QStringList{" 95= 5* 19", " 95= 19* 5"} << ""
        << "95"
        << "Command3";
    // The bound is 12 / 2 = 6. 3 divides 12 and gives the cofactor 4; 5 does not divide it. The
    // factor 2 is never tried, so there is no line starting with 2 or 4.
    QTest::newRow("products of 12: an even cofactor is listed too")
        << kProducts << "12" << QStringList{" 12= 3* 4"} << ""
        << "12"
        << "Command3";
    // 3, 5 and 7 are tried up to 16 / 2 = 8 and none divides 16. It is still composite, so the run
    // ends with neither a line nor the prime message, and the entry stays.
    QTest::newRow("products of 16: no odd prime factor, no message")
        << kProducts << "16" << none << ""
        << "16"
        << "Command3";
    QTest::newRow("products of 7: a prime, entry emptied")
        << kProducts << "7" << none << kPrimeMessage << ""
        << "Text1";
    QTest::newRow("products of 1: below 4 counts as prime")
        << kProducts << "1" << none << kPrimeMessage << ""
        << "Text1";
    QTest::newRow("products of empty entry: 0 counts as prime")
        << kProducts << "" << none << kPrimeMessage << ""
        << "Text1";
    QTest::newRow("products of 7.4: rounded 7 has no divisor")
        << kProducts << "7.4" << none << kPrimeMessage << ""
        << "Text1";
    QTest::newRow("products of -1e39: negatives count as prime")
        << kProducts << "-1e39" << none << kPrimeMessage << ""
        << "Text1";
    // Unlike the prime message, a refusal by the limit must not empty the box.
    QTest::newRow("products of 16777217: typed above the limit, entry kept")
        << kProducts << "16777217" << none << kLimitMessage << "16777217"
        << "Text1";
    QTest::newRow("products of 1e39: infinity in float")
        << kProducts << "1e39" << none << kLimitMessage << "1e39"
        << "Text1";
}

// The same call serves rows with and without a message, because `seen.shown` tells whether a box
// opened. Comparing it with the row first keeps a missing or unexpected box from slipping past the
// checks on its contents.
void Form1ListingTest::entryOnButton() {
    QFETCH(QString, buttonName);
    QFETCH(QString, entry);
    QFETCH(QStringList, lines);
    QFETCH(QString, message);
    QFETCH(QString, entryAfter);
    QFETCH(QString, focusAfter);

    KestrumDriver window;
    window.type(entry);
    const MessageBoxSeen seen = window.clickExpectingMessage(buttonName);

    QCOMPARE(seen.shown, !message.isEmpty());
    if (seen.shown) {
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.title, QStringLiteral("Kestrum"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
        QVERIFY(seen.modal);
    }
    QCOMPARE(window.results(), lines);
    QCOMPARE(window.text1()->text(), entryAfter);
    // Focus may arrive only after the message box has closed, so it is waited for rather than read
    // once.
    VERIFY_WAITED(waitForFocus(window.control(focusAfter)));
}

void Form1ListingTest::resultsAccumulateOverRuns() {
    KestrumDriver window;
    window.type(QStringLiteral("10"));
    window.click(kSums);
    window.type(QStringLiteral("8"));
    window.click(kSums);
    // The extra parentheses keep the commas inside the braces from splitting the list into several
    // macro arguments.
    QCOMPARE(window.results(), (QStringList{" 10= 3+ 7", " 10= 5+ 5", " 8= 3+ 5"}));

    // Neither a rejection nor a prime message takes lines away.
    window.type(QStringLiteral("7"));
    // The rejection leaves 7 in the box, so the next click on "验证2" works on the same entry and
    // gives the prime message.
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
    QTest::newRow("sums of 10") << kSums << "10" << 10.0F << 7.0F << 5.0F;
    // 3 is tried and gives 7.5 - 3 = 4.5; the next odd value, 5, is past 3.75 and ends the loop.
    QTest::newRow("sums of 7.5") << kSums << "7.5" << 7.5F << 5.0F << 4.5F;
    // The bound is 47.5, so 47 is still tried and 49 ends the loop. 95 / 47 is not whole, yet it
    // replaces the 5 left by the last listed line, 19 * 5.
    QTest::newRow("products of 95: last prime 47 gives no line")
        << kProducts << "95" << 95.0F << 49.0F << 95.0F / 47.0F;
    QTest::newRow("products of 16: quotient of 7, never listed")
        << kProducts << "16" << 16.0F << 9.0F << 16.0F / 7.0F;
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
    // QCOMPARE compares finite floats with a small tolerance, so a quotient such as 95 / 47 need
    // not match to the last bit.
    QCOMPARE(window.form1()->number(), number);
    QCOMPARE(window.form1()->candidate(), candidate);
    QCOMPARE(window.form1()->partner(), partner);
}

void Form1ListingTest::resetClearsResultsEntryAndValues() {
    KestrumDriver window;
    // Taken before any run, so the comparison after the reset shows that the preset list is left
    // alone.
    const QStringList preset = window.presetItems();
    window.type(QStringLiteral("100"));
    window.click(kSums);
    window.type(QStringLiteral("95"));
    window.click(kProducts);
    // 100 gives 14 lines, one for each odd prime up to 50, and 95 adds its two products.
    QCOMPARE(window.results().size(), 16);

    window.click(kReset);
    QVERIFY(window.results().isEmpty());
    QVERIFY(window.text1()->text().isEmpty());
    VERIFY_WAITED(waitForFocus(window.text1()));
    QCOMPARE(window.form1()->number(), 0.0F);
    QCOMPARE(window.form1()->candidate(), 0.0F);
    QCOMPARE(window.form1()->partner(), 0.0F);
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
    // One line for each odd prime up to 16777216 / 2 = 8388608. The partner need not be prime, so
    // no candidate prime is dropped.
    QCOMPARE(lines.size(), 564162);
    QCOMPARE(lines.first(), QStringLiteral(" 16777216= 3+ 16777213"));
    QCOMPARE(lines.last(), QStringLiteral(" 16777216= 8388593+ 8388623"));
    // The first odd value past the bound 8388608.
    QCOMPARE(window.form1()->candidate(), 8388609.0F);

    // The window stays usable: the list scrolls to its end and back, and the
    // next listing is appended after the last line.
    window.l1()->scrollToBottom();
    QCOMPARE(topRow(window.l1()), 564161);
    window.l1()->scrollToTop();
    QCOMPARE(topRow(window.l1()), 0);
    window.type(QStringLiteral("10"));
    window.click(kSums);
    // The 564162 lines of the first run plus the two for 10.
    QCOMPARE(window.results().size(), 564164);
}

// Clicks the arrows of the scroll bar with the mouse. Their places come from the style, so the
// test does not depend on a fixed arrow size.
void Form1ListingTest::resultsListStepsThroughLinesWithItsArrows() {
    KestrumDriver window;
    window.type(QStringLiteral("100"));
    window.click(kSums);
    QListView *list = window.l1();
    // Like a list box, L1 does not jump to new lines.
    QCOMPARE(topRow(list), 0);

    QScrollBar *bar = list->verticalScrollBar();
    QVERIFY(bar->isVisible());
    // QScrollBar keeps its own option filling protected, so the option is built here from the
    // bar's public values. The style needs the range and slider position to lay out the parts.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QRect down = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                    QStyle::SC_ScrollBarAddLine, bar);
    const QRect up = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                  QStyle::SC_ScrollBarSubLine, bar);
    // A style without arrow buttons would give empty rectangles, and the clicks below would then
    // hit some other part of the bar.
    QVERIFY(!down.isEmpty() && !up.isEmpty());

    QTest::mouseClick(bar, Qt::LeftButton, {}, down.center());
    VERIFY_WAITED(showsAtTop(list, 1));
    QTest::mouseClick(bar, Qt::LeftButton, {}, down.center());
    VERIFY_WAITED(showsAtTop(list, 2));
    // Row 2 is the third line: 3 + 97, 5 + 95, then 7 + 93.
    QCOMPARE(list->model()->index(topRow(list), 0).data().toString(),
             QStringLiteral(" 100= 7+ 93"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, up.center());
    VERIFY_WAITED(showsAtTop(list, 1));

    // A further listing leaves the shown line where it is.
    window.type(QStringLiteral("10"));
    window.click(kSums);
    // The two new lines are appended below, so row 1 stays at the top.
    QCOMPARE(topRow(list), 1);
}

void Form1ListingTest::screenReaderReadsEveryResultLine() {
    KestrumDriver window;
    window.type(QStringLiteral("10"));
    window.click(kSums);
    // Asks for the interface that assistive technology would use. Qt keeps ownership of it, so it
    // is not deleted here.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(window.l1());
    QVERIFY(list != nullptr);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("结果列表"));
    QAccessibleTableInterface *table = list->tableInterface();
    // Without a table interface the cells could not be reached, so this must hold before the rows
    // are read.
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral(" 10= 3+ 7"));
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral(" 10= 5+ 5"));
}

// Widgets need a full QApplication, which this macro creates before the tests run.
QTEST_MAIN(Form1ListingTest)
#include "form1_listing_test.moc"
