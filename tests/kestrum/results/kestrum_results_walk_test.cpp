// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Walking the results list of a long listing: typed text finds the line that
// starts with it or, failing that, the line whose first term starts with the
// digits typed; Space selects the current line and keeps it; scrolling takes
// the current line along, so that Ctrl+C copies the line shown; "转到…"
// goes to a line by its number or its first term, and refuses what names no
// line.

#include "kestrum/results/go_to_line_dialog.h"
#include "kestrum/results/results_view.h"
#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace {

// 验证1 on 100 gives rows 0 to 13 (" 100= 3+ 97" to " 100= 47+ 53"), then
// 验证1 on 10000000 rows from 14 on (" 10000000= 3+ 9999997", ...), the
// current line after the listing.
constexpr int kFirstOfTenMillion = 14;

// The order of the two listings fixes the row numbers: 100 first fills rows 0 to 13, one for each
// odd prime from 3 to 47, so 10000000 starts at kFirstOfTenMillion. The view belongs to the
// window, so `window` must outlive the pointer returned.
kestrum::ResultsView *listHundredThenTenMillion(KestrumDriver &window) {
    window.type(QStringLiteral("100"));
    window.click(QStringLiteral("Command1"));
    window.type(QStringLiteral("10000000"));
    window.click(QStringLiteral("Command1"));
    return window.l1();
}

// The line shown in the row, the current line, and whether it is the one
// selected: "line (current, selected)".
QString seenInRow(const kestrum::ResultsView *view) {
    // A point just inside the top left corner of the viewport, so this is the row drawn at the
    // top.
    const QModelIndex shown = view->indexAt(QPoint(2, 2));
    const QModelIndex current = view->currentIndex();
    // The whole selection is compared with the current line alone: a second selected row, or
    // another row selected instead, drops ", selected" just as an empty selection does.
    return QStringLiteral("%1 (%2%3)")
        .arg(shown.data().toString(), current == shown ? "current" : "not current",
             view->selectionModel()->selectedRows() == QModelIndexList{current} ? ", selected"
                                                                                : "");
}

// An angle delta of 120 is one notch, and a negative one turns towards the user: -1 gives -120,
// which scrolls down. sendEvent delivers the event before it returns, so several calls in a row
// are handled in order.
void turnWheel(QWidget *viewport, int notches) {
    const QPoint at = viewport->rect().center();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

enum class Scrolling { ArrowDown, ArrowUpFromTheEnd, WheelDown };

} // namespace

// Lets a QVariant carry the enum, which addColumn and QFETCH rely on. The macro has to stand
// outside a namespace, hence after the closing brace above.
Q_DECLARE_METATYPE(Scrolling)

class ResultsWalkTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this once, before the first test, so the application is set up before a
    // KestrumDriver opens its window.
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    // QtTest pairs a test with the slot of the same name plus `_data` and runs it once for each
    // row given there, so the two must be renamed together.
    void typingFindsALine_data();
    void typingFindsALine();
    void scrollingTakesTheCurrentLine_data();
    void scrollingTakesTheCurrentLine();
    void goToLineDialog_data();
    void goToLineDialog();
    void goesToALineFromTheMenu();
};

// `seen` is written the way seenInRow() puts it. Typing starts with row 14 current and nothing
// selected.
void ResultsWalkTest::typingFindsALine_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("seen");
    const QString first = QStringLiteral(" 10000000= 3+ 9999997 (current, selected)");
    QTest::newRow("Space keeps the line and selects it") << " " << first;
    // Lines begin with a blank, so no line starts with a bare digit and only the search by first
    // term can find this one.
    QTest::newRow("digits: the line of that first term")
        << "4999963"
        << " 10000000= 4999963+ 5000037 (current, selected)";
    QTest::newRow("a blank and digits: the first term, no line starting so")
        << " 4999963"
        << " 10000000= 4999963+ 5000037 (current, selected)";
    // Until the equals sign is typed, " 100" also starts " 10000000=", the current line. The sign
    // rules that out, and the search has to wrap from row 14 back to row 2.
    QTest::newRow("a blank, then a line's start, in the earlier listing")
        << " 100= 7"
        << " 100= 7+ 93 (current, selected)";
    // No ", selected" here: the selection is cleared before typing, and a search without a hit
    // must not bring it back.
    QTest::newRow("letters find nothing")
        << "abc" << QStringLiteral(" 10000000= 3+ 9999997 (current)");
}

void ResultsWalkTest::typingFindsALine() {
    QFETCH(QString, keys);
    QFETCH(QString, seen);
    KestrumDriver window;
    kestrum::ResultsView *view = listHundredThenTenMillion(window);
    QVERIFY(view != nullptr);
    view->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(view));
    // The rows of the data table assume this start, above all the one that expects Space to keep
    // the line.
    QCOMPARE(view->currentIndex().row(), kFirstOfTenMillion);
    // Nothing selected: Space must select the line, not just leave it.
    view->selectionModel()->clearSelection();
    // The keys arrive one at a time, so the view searches for each longer beginning in turn; only
    // where it ends up is checked.
    QTest::keyClicks(view, keys);
    QCOMPARE(seenInRow(view), seen);
}

void ResultsWalkTest::scrollingTakesTheCurrentLine_data() {
    QTest::addColumn<Scrolling>("way");
    QTest::addColumn<int>("row");
    QTest::newRow("the scroll bar's lower arrow") << Scrolling::ArrowDown << 3;
    // The 14 lines on 100 end at row 13, and three steps up from there lead to row 10.
    QTest::newRow("its upper arrow, from the end") << Scrolling::ArrowUpFromTheEnd << 10;
    QTest::newRow("the wheel") << Scrolling::WheelDown << 3;
}

// The user selects a line and scrolls: the row shown is the current line,
// still selected, and Ctrl+C copies it.
void ResultsWalkTest::scrollingTakesTheCurrentLine() {
    QFETCH(Scrolling, way);
    QFETCH(int, row);
    KestrumDriver window;
    window.type(QStringLiteral("100"));
    window.click(QStringLiteral("Command1"));
    auto *view = window.l1();
    QVERIFY(view != nullptr);
    QScrollBar *bar = view->verticalScrollBar();
    // Makes row 0 current and selected and gives the view the focus that Ctrl+C needs later. Half
    // a row's height down lies well inside the top row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, view->rowHeight() / 2));
    VERIFY_WAITED(waitForFocus(view));
    // The arrows stay in place while the slider moves, so their centres are worked out once,
    // before scrolling.
    const QPoint down = scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center();
    const QPoint up = scrollBarPart(bar, QStyle::SC_ScrollBarSubLine).center();
    switch (way) {
    case Scrolling::ArrowDown:
        for (int step = 0; step < 3; ++step) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, down);
        }
        break;
    case Scrolling::ArrowUpFromTheEnd:
        // From row 0 the upper arrow would have nowhere to go.
        QTest::keyClick(view, Qt::Key_End);
        for (int step = 0; step < 3; ++step) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, up);
        }
        break;
    case Scrolling::WheelDown:
        for (int step = 0; step < 3; ++step) {
            turnWheel(view->viewport(), -1);
        }
        break;
    }
    VERIFY_WAITED(waitUntil([view, row] { return view->topRow() == row; },
                            QStringLiteral("row %1 at the top of L1").arg(row)));
    // Read from the model by row number, not from the view, so that the view's own idea of the
    // line is put to the test.
    const QString line = view->model()->index(row, 0).data().toString();
    QCOMPARE(seenInRow(view), line + QStringLiteral(" (current, selected)"));
    // Other text goes in first, or a Ctrl+C that copies nothing could pass on what an earlier case
    // left: the lower arrow and the wheel both end on row 3 and copy the same line.
    QGuiApplication::clipboard()->setText(QStringLiteral("剪贴板原有的文字"));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), line);
}

void ResultsWalkTest::goToLineDialog_data() {
    QTest::addColumn<bool>("byFirstTerm");
    QTest::addColumn<QString>("typed");
    // The row gone to; -1: refused with a message that holds `said`.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("said");
    // `said` can be left out for lines that are found, as it is read only after a refusal.
    const auto row = [](const char *name, bool byFirstTerm, const char *typed, int goneTo,
                        const char *said = "") {
        QTest::newRow(name) << byFirstTerm << QString::fromUtf8(typed) << goneTo
                            << QString::fromUtf8(said);
    };
    const bool line = false;
    const bool term = true;
    // 验证1 on 100 (rows 0 to 13), then on 10 (" 10= 3+ 7" and " 10= 5+ 5",
    // rows 14 and 15, the current one 14).
    // clang-format off
    // Found:
    row("line 1", line,                             "1",                    0);
    row("the last line", line,                      "16",                   15);
    row("pasted among blanks", line,                "\u3000 7 \t",          6);
    // The search begins at the current line itself: row 14 is found, not row 0, whose first term
    // is 3 as well.
    row("the current line's term", term,            "3",                    14);
    row("the next line's term", term,               " 5 ",                  15);
    // Only the listing on 100 has 47 as a first term, so the search passes the end and comes back
    // to row 13.
    row("an earlier line's, wrapping", term,        "47",                   13);
    // Refused:
    row("line 0", line,                             "0",                    -1, "没有第 0 行：请输入 1 到 16 之间的行号。");
    row("past the end", line,                       "17",                   -1, "没有第 17 行");
    // Twenty digits are more than a 64-bit integer holds, yet the message must repeat them as
    // typed.
    row("far past the end", line,                   "99999999999999999999", -1, "没有第 99999999999999999999 行");
    row("letters", line,                            "abc",                  -1, "请输入行号：1 到 16 之间的整数。");
    row("a full stop for a line", line,             "。",                    -1, "请输入行号");
    row("blanks alone", line,                       " \u3000 ",             -1, "请输入行号");
    row("nothing", line,                            "",                     -1, "请输入行号");
    // A sign makes the text no line number at all: the answer asks for one instead of saying that
    // line -3 does not exist.
    row("a sign", line,                             "-3",                   -1, "请输入行号");
    // A well-formed number that no line has as its first term gets a message of its own, unlike
    // the malformed input below.
    row("no line's first term", term,               "9",                    -1, "没有第一项为 9 的行。");
    row("a full stop for a term", term,             "。",                    -1, "请输入第一项：一个素数，例如 3。");
    // Must not be cut down to 3, which would find row 14.
    row("a fraction", term,                         "3.5",                  -1, "请输入第一项");
    // clang-format on
}

void ResultsWalkTest::goToLineDialog() {
    QFETCH(bool, byFirstTerm);
    QFETCH(QString, typed);
    QFETCH(int, row);
    QFETCH(QString, said);
    KestrumDriver window;
    window.type(QStringLiteral("100"));
    window.click(QStringLiteral("Command1"));
    window.type(QStringLiteral("10"));
    window.click(QStringLiteral("Command1"));
    QAbstractItemView *view = window.l1();
    // Searches by first term start from the current line, so the expected rows hold only from
    // here.
    QCOMPARE(view->currentIndex().row(), 14);

    // Declared after `window`, so it is destroyed before the view it refers to. The listings come
    // first because the label checked below counts their 16 lines.
    kestrum::GoToLineDialog dialog(*view);
    dialog.show();
    VERIFY_WAITED(waitUntilExposed(&dialog));
    QCOMPARE(control<QRadioButton>(&dialog, QStringLiteral("byLine"))->text(),
             QStringLiteral("行号（1 到 16）"));
    // Cases by line number click nothing here, so they also rely on the dialog opening with that
    // choice made.
    if (byFirstTerm) {
        QTest::mouseClick(control<QRadioButton>(&dialog, QStringLiteral("byFirstTerm")),
                          Qt::LeftButton);
    }
    // Pasted, not typed: a tab pressed as a key would move the focus instead of entering the
    // field.
    pasteText(control<QLineEdit>(&dialog, QStringLiteral("target")), typed);
    QPushButton *ok =
        control<QDialogButtonBox>(&dialog, QStringLiteral("buttons"))->button(QDialogButtonBox::Ok);
    // The click is handed over as a function because a refusal opens a message box, which has to
    // be seen and closed while the click is still being handled.
    const MessageBoxSeen box = runClosingMessageBox([ok] { QTest::mouseClick(ok, Qt::LeftButton); },
                                                    QStringLiteral("确定 in 转到"));
    if (row >= 0) {
        QVERIFY2(!box.shown, qPrintable(box.text));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.row(), row);
    } else {
        QVERIFY(box.shown);
        QVERIFY2(box.text.contains(said), qPrintable(box.text));
        // Open still, for another try.
        QVERIFY(dialog.isVisible());
    }
}

// Through the context menu, as a user goes: Shift+F10, "转到…", the first
// term typed and Enter. The row then shows that line, current and selected.
void ResultsWalkTest::goesToALineFromTheMenu() {
    KestrumDriver window;
    kestrum::ResultsView *view = listHundredThenTenMillion(window);
    QVERIFY(view != nullptr);
    view->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(view));
    // Accepts null, which the casts below give when no popup or dialog is open or when it is of
    // another type. A widget has no window handle before its native window exists.
    const auto exposed = [](QWidget *widget) {
        return widget != nullptr && widget->windowHandle() != nullptr &&
               widget->windowHandle()->isExposed();
    };
    // The poll runs repeatedly while the menu may still be open; this keeps it from choosing the
    // item twice.
    bool chosen = false;
    // The key press may not return until the menu closes, so the second function drives the menu
    // and then the dialog from inside their loops. It returns true once the term is entered, and
    // the third tells whether both are gone.
    const bool typed = runWhilePolling(
        [view] { QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier); },
        [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!chosen && exposed(menu)) {
                auto *item = menu->findChild<QAction *>(QStringLiteral("goToLine"));
                // At most ten steps, so the walk ends even if the item is never reached.
                for (int step = 0; step < 10 && menu->activeAction() != item; ++step) {
                    QTest::keyClick(menu, Qt::Key_Down);
                }
                // Enter from the menu's own loop: the dialog's loop runs in it,
                // and this poll goes on in there.
                QMetaObject::invokeMethod(
                    menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); }, Qt::QueuedConnection);
                chosen = true;
                return false;
            }
            auto *dialog =
                qobject_cast<kestrum::GoToLineDialog *>(QApplication::activeModalWidget());
            // Between the menu's Enter and the dialog's appearance there is nothing to type into:
            // try again at the next poll.
            if (!exposed(dialog)) {
                return false;
            }
            QTest::mouseClick(control<QRadioButton>(dialog, QStringLiteral("byFirstTerm")),
                              Qt::LeftButton);
            auto *target = control<QLineEdit>(dialog, QStringLiteral("target"));
            typeText(target, QStringLiteral("4999963"));
            saveScreenshotIfAsked(dialog, QStringLiteral("kestrum_go_to_line"));
            QTest::keyClick(target, Qt::Key_Return);
            return true;
        },
        [] {
            return QApplication::activePopupWidget() == nullptr &&
                   QApplication::activeModalWidget() == nullptr;
        },
        QStringLiteral("the 转到 dialog from L1's menu"));
    QVERIFY(typed);
    // The dialog has to be gone before the row is read, since the view moves on its result.
    VERIFY_WAITED(waitUntil([] { return QApplication::activeModalWidget() == nullptr; },
                            QStringLiteral("the 转到 dialog to close")));
    QCOMPARE(seenInRow(view), QStringLiteral(" 10000000= 4999963+ 5000037 (current, selected)"));
    saveScreenshotIfAsked(window.form1(), QStringLiteral("kestrum_gone_to_line"));
}

// Creates the QApplication that initTestCase reaches through qApp. The include after it brings in
// moc's output, needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ResultsWalkTest)
#include "kestrum_results_walk_test.moc"
