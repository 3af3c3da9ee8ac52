// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// What a screen reader hears while the user moves through the results list.
// The same keystrokes and clicks go to L1 and to a stock QListView over the
// same lines in the same window; both must send the same accessibility events
// from the same objects: the row that became current or selected, so that the
// reader announces the line, and not only the list. Afterwards both tell the
// reader the same rows selected, out of the same count; and so does a list of
// 200 million lines.

#include "kestrum/results/results_view.h"
#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/computed_lines.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/support/gui_test_support.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <cmath>
#include <memory>

namespace {

// The view whose events are being heard, and what was heard from it, one
// line per event: its type, the child it names and what that child says.
QObject *listened = nullptr;
QStringList heard;

void hear(QAccessibleEvent *event) {
    if (listened == nullptr || event->object() != listened) {
        return;
    }
    const QAccessibleInterface *about = event->accessibleInterface();
    heard << QStringLiteral("event %1 child %2: role %3 \"%4\"")
                 .arg(QString::number(event->type(), 16))
                 .arg(event->child())
                 .arg(about != nullptr ? int(about->role()) : -1)
                 .arg(about != nullptr ? about->text(QAccessible::Name) : QString());
}

// 200 million lines, none of them stored: past the 69.9 million whose pixel
// height overflows an int.
constexpr int kManyRows = 200'000'000;

// What the user does.
enum class Step {
    Down,       // the down arrow key
    Up,         // the up arrow key
    ShiftDown,  // Shift with the down arrow
    SelectAll,  // Ctrl+A
    PageDown,   // Page Down
    End,        // End
    Home,       // Home
    ScrollDown, // a click on the scroll bar's lower arrow
    ClickRow,   // a click on the row in view
    TypeNine    // " 9" typed: the first line that starts so
};

void take(QAbstractItemView *view, Step step) {
    switch (step) {
    case Step::Down:
        QTest::keyClick(view, Qt::Key_Down);
        break;
    case Step::Up:
        QTest::keyClick(view, Qt::Key_Up);
        break;
    case Step::ShiftDown:
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        break;
    case Step::SelectAll:
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        break;
    case Step::PageDown:
        QTest::keyClick(view, Qt::Key_PageDown);
        break;
    case Step::End:
        QTest::keyClick(view, Qt::Key_End);
        break;
    case Step::Home:
        QTest::keyClick(view, Qt::Key_Home);
        break;
    case Step::ScrollDown: {
        QScrollBar *bar = view->verticalScrollBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
        break;
    }
    case Step::ClickRow:
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(10, view->visualRect(view->model()->index(0, 0)).height() / 2));
        break;
    case Step::TypeNine:
        QTest::keyClicks(view, QStringLiteral(" 9"));
        break;
    }
}

// What a screen reader learns of the list's rows and selection.
QString selectionAsRead(QAbstractItemView *view) {
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *table = list != nullptr ? list->tableInterface() : nullptr;
    if (table == nullptr) {
        return QStringLiteral("no table interface");
    }
    QStringList selected;
    for (const int row : table->selectedRows()) {
        QAccessibleInterface *item = list->child(row);
        selected << QStringLiteral("%1 \"%2\"%3")
                        .arg(row)
                        .arg(item != nullptr ? item->text(QAccessible::Name) : QString())
                        .arg(item != nullptr && item->state().selected ? " selected" : "");
    }
    return QStringLiteral("role %1, %2 of %3 rows: %4")
        .arg(int(list->role()))
        .arg(table->selectedRowCount())
        .arg(list->childCount())
        .arg(selected.join(u", "));
}

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<Step>)

class ResultsAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void heardAsFromAStockList_data();
    void heardAsFromAStockList();
    void readAtAnyLength();
    void currentLineHeardAsTheFocusComes();
    void childAtPoint_data();
    void childAtPoint();

private:
    // Focuses `view` with no row current or selected, takes the steps, and
    // returns what was heard from it.
    QStringList heardFrom(QAbstractItemView *view, const QList<Step> &steps);

    std::unique_ptr<KestrumDriver> driver_;
    std::unique_ptr<QStringListModel> lines_;
    std::unique_ptr<QListView> stock_;
};

void ResultsAccessibilityTest::initTestCase() {
    kestrum::setUpKestrumApplication(*qApp);
    // A screen reader is listening: Qt sends accessibility events only then.
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY2(platform != nullptr, "the platform has no accessibility");
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(&hear);

    driver_ = std::make_unique<KestrumDriver>();
    driver_->type(QStringLiteral("10"));
    driver_->click(QStringLiteral("Command1")); // 验证1
    driver_->type(QStringLiteral("8"));
    driver_->click(QStringLiteral("Command1"));
    driver_->type(QStringLiteral("95"));
    driver_->click(QStringLiteral("Command3")); // 验证2
    QCOMPARE(driver_->results(),
             (QStringList{QStringLiteral(" 10= 3+ 7"), QStringLiteral(" 10= 5+ 5"),
                          QStringLiteral(" 8= 3+ 5"), QStringLiteral(" 95= 5* 19"),
                          QStringLiteral(" 95= 19* 5")}));

    // The stock list: L1's lines, font, size, name and scrolling, just below
    // it in the same window.
    QAbstractItemView *l1 = driver_->l1();
    lines_ = std::make_unique<QStringListModel>(driver_->results());
    stock_ = std::make_unique<QListView>(l1->parentWidget());
    stock_->setModel(lines_.get());
    stock_->setFont(l1->font());
    stock_->setAccessibleName(l1->accessibleName());
    stock_->setVerticalScrollBarPolicy(l1->verticalScrollBarPolicy());
    stock_->setHorizontalScrollBarPolicy(l1->horizontalScrollBarPolicy());
    stock_->setVerticalScrollMode(l1->verticalScrollMode());
    stock_->setUniformItemSizes(true);
    stock_->setGeometry(l1->geometry().translated(0, l1->height() + 8));
    stock_->show();
    stock_->raise();
    VERIFY_WAITED(waitUntil([this] { return stock_->isVisible(); },
                            QStringLiteral("the stock list to be shown")));
}

void ResultsAccessibilityTest::cleanupTestCase() {
    QAccessible::installUpdateHandler(nullptr);
    listened = nullptr;
    stock_.reset();
}

QStringList ResultsAccessibilityTest::heardFrom(QAbstractItemView *view, const QList<Step> &steps) {
    driver_->text1()->setFocus();
    if (!waitUntil([view] { return !view->hasFocus(); },
                   QStringLiteral("the focus to leave the list"))) {
        return {};
    }
    view->setCurrentIndex(QModelIndex());
    view->selectionModel()->clear();
    view->scrollToTop();

    listened = view;
    heard.clear();
    view->setFocus(Qt::TabFocusReason);
    if (!waitForFocus(view)) {
        return {};
    }
    for (const Step step : steps) {
        take(view, step);
    }
    listened = nullptr;
    return heard;
}

void ResultsAccessibilityTest::heardAsFromAStockList_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::newRow("arrow down") << QList<Step>{Step::Down};
    QTest::newRow("arrow down twice, then up") << QList<Step>{Step::Down, Step::Down, Step::Up};
    // One row is selected at a time, as in a stock list.
    QTest::newRow("Shift with the arrow down") << QList<Step>{Step::Down, Step::ShiftDown};
    QTest::newRow("Ctrl+A") << QList<Step>{Step::Down, Step::SelectAll};
    QTest::newRow("Page Down") << QList<Step>{Step::PageDown};
    QTest::newRow("End, then Home") << QList<Step>{Step::End, Step::Home};
    QTest::newRow("a click on a row scrolled into view")
        << QList<Step>{Step::ScrollDown, Step::ScrollDown, Step::ClickRow};
    // (Scrolling a current line out of view moves it, where a stock list
    // leaves it: kestrum_results_walk_test.)
    QTest::newRow("type-ahead") << QList<Step>{Step::TypeNine};
}

void ResultsAccessibilityTest::heardAsFromAStockList() {
    QFETCH(QList<Step>, steps);
    const QStringList fromStock = heardFrom(stock_.get(), steps);
    const QString stockSelection = selectionAsRead(stock_.get());
    const QStringList fromL1 = heardFrom(driver_->l1(), steps);
    const QString l1Selection = selectionAsRead(driver_->l1());

    // The stock list was heard naming a line: the events are on.
    QVERIFY2(
        !fromStock.filter(QStringLiteral("role %1 ").arg(int(QAccessible::ListItem))).isEmpty(),
        qPrintable(fromStock.join(u'\n')));
    QCOMPARE(fromL1, fromStock);
    QCOMPARE(l1Selection, stockSelection);
}

void ResultsAccessibilityTest::readAtAnyLength() {
    ComputedLines lines(kManyRows);
    kestrum::ResultsView view;
    view.setModel(&lines);
    constexpr int row = 150'000'000;
    const QString line = QStringLiteral(" 150000000= 3+ 149999997");

    listened = &view;
    heard.clear();
    view.setCurrentIndex(lines.index(row));
    listened = nullptr;
    QCOMPARE(heard.filter(QStringLiteral("event 8005 ")),
             QStringList{QStringLiteral("event 8005 child %1: role %2 \"%3\"")
                             .arg(row)
                             .arg(int(QAccessible::ListItem))
                             .arg(line)});

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(list != nullptr && list->tableInterface() != nullptr);
    QCOMPARE(list->childCount(), kManyRows);
    QCOMPARE(list->tableInterface()->rowCount(), kManyRows);
    QCOMPARE(list->tableInterface()->selectedRows(), QList<int>{row});
    QAccessibleInterface *item = list->child(row);
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(QAccessible::Name), line);
    QVERIFY(item->state().selected);
    QCOMPARE(list->indexOfChild(item), row);
}

// Tabbing into the list, a reader hears the list and then, last, its current
// line, as where the focus now is.
void ResultsAccessibilityTest::currentLineHeardAsTheFocusComes() {
    QAbstractItemView *l1 = driver_->l1();
    driver_->text1()->setFocus();
    VERIFY_WAITED(
        waitUntil([l1] { return !l1->hasFocus(); }, QStringLiteral("the focus to leave L1")));
    l1->setCurrentIndex(l1->model()->index(3, 0));
    listened = l1;
    heard.clear();
    l1->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(l1));
    const QString line = QStringLiteral("event 8005 child 3: role %1 \" 95= 5* 19\"")
                             .arg(int(QAccessible::ListItem));
    const bool lastHeard = waitUntil([&line] { return !heard.isEmpty() && heard.last() == line; },
                                     QStringLiteral("L1's current line to be heard last"));
    listened = nullptr;
    QVERIFY2(lastHeard, qPrintable(heard.join(u'\n')));
}

void ResultsAccessibilityTest::childAtPoint_data() {
    // A point of the viewport: x in pixels, y in rows from its top.
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("rowsDown");
    QTest::addColumn<QString>("line"); // "" for none
    // The list is scrolled to its 1001st line, with lines above and below.
    QTest::newRow("in the top row") << 5 << 0.5 << QStringLiteral(" 1000= 3+ 997");
    QTest::newRow("in the second row") << 5 << 1.5 << QStringLiteral(" 1001= 3+ 998");
    QTest::newRow("just above the viewport") << 5 << -0.01 << QString();
    QTest::newRow("far above the viewport") << 5 << -40.0 << QString();
    QTest::newRow("far below the viewport") << 5 << 1e5 << QString();
    QTest::newRow("left of the top row") << -1 << 0.5 << QString();
}

// What a screen reader is told is at a point of the screen: the line drawn
// there, and none where no line is drawn, whatever lines lie out of view.
void ResultsAccessibilityTest::childAtPoint() {
    QFETCH(int, x);
    QFETCH(double, rowsDown);
    QFETCH(QString, line);
    ComputedLines lines(kManyRows);
    kestrum::ResultsView view;
    view.setModel(&lines);
    view.resize(300, 200);
    view.verticalScrollBar()->setValue(1000);
    const int height = view.visualRect(lines.index(1000)).height();
    QVERIFY(height > 0);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(list != nullptr);
    const QPoint global =
        view.viewport()->mapToGlobal(QPoint(x, static_cast<int>(std::floor(rowsDown * height))));
    QAccessibleInterface *child = list->childAt(global.x(), global.y());
    QCOMPARE(child != nullptr ? child->text(QAccessible::Name) : QString(), line);
}

QTEST_MAIN(ResultsAccessibilityTest)
#include "kestrum_results_accessibility_test.moc"
