// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Taking the lines out of the results list: Ctrl+C copies the current line,
// and the context menu, opened by a right click, the Menu key or Shift+F10,
// offers "复制" (that line) and "全部复制" (every line, one per line), both
// greyed out on an empty list. The clipboard then holds exactly the lines as
// the list shows them, leading blank included.

#include "kestrum/results/results_copy_menu.h"
#include "kestrum/results/results_view.h"
#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/computed_lines.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/support/system_keys.h"
#include "tests/support/window_checks.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

// The lines of "验证1" with 10 and 8 and "验证2" with 95, as the rules give them.
const QStringList kLines{QStringLiteral(" 10= 3+ 7"), QStringLiteral(" 10= 5+ 5"),
                         QStringLiteral(" 8= 3+ 5"), QStringLiteral(" 95= 5* 19"),
                         QStringLiteral(" 95= 19* 5")};
// The row the user steps to before copying.
constexpr int kCurrentRow = 2;

// What the clipboard holds before a copy.
const QString kBefore = QStringLiteral("剪贴板原有的文字");

// The most lines "全部复制" copies, as the README gives the figure to users.
const QString kMostCopiedAsWritten = QStringLiteral("2,000,000");

// How the user gets to the context menu.
enum class Opening {
    CtrlC,      // no menu: Ctrl+C
    RightClick, // a right click on the row in view; the item chosen with the mouse
    MenuKey,    // the Menu key; the item chosen with the arrow keys and Enter
    ShiftF10    // Shift+F10; likewise
};

// What the context menu showed: each item's text and whether it could be
// chosen, and what a screen reader is told of it: its role and its items.
struct MenuSeen {
    QStringList texts;
    // The shortcut shown beside each item ("" for none).
    QStringList shortcuts;
    QList<bool> enabled;
    QAccessible::Role role = QAccessible::NoRole;
    QStringList spoken;
};

// Opens L1's context menu as `opening` says and chooses the item named
// `item` (an action's objectName), or closes it with Esc when `item` is empty
// or cannot be chosen.
MenuSeen chooseFromMenu(kestrum::ResultsView *view, Opening opening, const QString &item) {
    MenuSeen seen;
    QWidget *window = view->window();
    const auto open = [view, window, opening] {
        switch (opening) {
        case Opening::CtrlC:
            break;
        case Opening::RightClick:
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                              view->viewport()->mapTo(window, QPoint(10, view->rowHeight() / 2)));
            break;
        case Opening::MenuKey: {
            // What the window system makes of the Menu key, on X11 as on
            // Windows: a context menu event for the window, which Qt hands to
            // the control with the keyboard focus.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(),
                                    window->mapToGlobal(QPoint()));
            QApplication::sendEvent(window->windowHandle(), &event);
            break;
        }
        case Opening::ShiftF10:
            QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
            break;
        }
    };
    const auto handle = [&seen, opening, &item] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu == nullptr || menu->windowHandle() == nullptr ||
            !menu->windowHandle()->isExposed()) {
            return false;
        }
        const auto actions = menu->actions();
        for (const QAction *action : actions) {
            if (action->isSeparator()) {
                continue;
            }
            seen.texts << action->text();
            seen.shortcuts << (action->isShortcutVisibleInContextMenu()
                                   ? action->shortcut().toString(QKeySequence::NativeText)
                                   : QString());
            seen.enabled << action->isEnabled();
        }
        if (const QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu)) {
            seen.role = iface->role();
        }
        seen.spoken = accessibleItemNames(menu);
        if (item.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return true;
        }
        auto *target = menu->findChild<QAction *>(item);
        if (target == nullptr) {
            menu->close();
            return true;
        }
        if (opening == Opening::RightClick) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(target).center());
        } else {
            for (qsizetype step = 0; step < actions.size() && menu->activeAction() != target;
                 ++step) {
                QTest::keyClick(menu, Qt::Key_Down);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        }
        // A greyed-out item leaves the menu open: Esc closes it.
        if (menu->isVisible()) {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        return true;
    };
    const bool opened = runWhilePolling(
        open, handle, [] { return QApplication::activePopupWidget() == nullptr; },
        QStringLiteral("L1's context menu to open"));
    if (!opened && !QTest::currentTestFailed()) {
        QTest::qFail("L1 opened no context menu", __FILE__, __LINE__);
    }
    return seen;
}

// Copies as the user does: with Ctrl+C, or with the menu item `item`.
void copy(kestrum::ResultsView *view, Opening opening, const QString &item) {
    if (opening == Opening::CtrlC) {
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    } else {
        chooseFromMenu(view, opening, item);
    }
}

// Lines that count how often one was read under the busy cursor.
class LinesNotingTheCursor : public ComputedLines {
public:
    using ComputedLines::ComputedLines;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override {
        const QCursor *cursor = QApplication::overrideCursor();
        if (cursor != nullptr && cursor->shape() == Qt::WaitCursor) {
            ++readsUnderBusyCursor;
        }
        return ComputedLines::data(index, role);
    }
    mutable qint64 readsUnderBusyCursor = 0;
};

} // namespace

Q_DECLARE_METATYPE(Opening)

class ResultsCopyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    void copiesWhatIsShown_data();
    void copiesWhatIsShown();
    void greyedOutOnEmptyList_data();
    void greyedOutOnEmptyList();
    void largestListingIsCopiedWhole();
    void fractionalListingIsCopiedWhole();
    void copyLimit_data();
    void copyLimit();
    void ctrlCWithoutCurrentLine_data();
    void ctrlCWithoutCurrentLine();
    void checksTheSecondTerm_data();
    void checksTheSecondTerm();
    void systemKeysWorkTheMenu();
};

void ResultsCopyTest::copiesWhatIsShown_data() {
    QTest::addColumn<Opening>("opening");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");
    const QString line = QStringLiteral("copyLine");
    const QString all = QStringLiteral("copyAllLines");
    const QString &current = kLines[kCurrentRow];
    const QString every = kLines.join(QLatin1Char('\n'));
    QTest::newRow("Ctrl+C: the current line") << Opening::CtrlC << QString() << current;
    QTest::newRow("right click, 复制") << Opening::RightClick << line << current;
    QTest::newRow("Menu key, 复制") << Opening::MenuKey << line << current;
    QTest::newRow("Shift+F10, 复制") << Opening::ShiftF10 << line << current;
    QTest::newRow("right click, 全部复制") << Opening::RightClick << all << every;
    QTest::newRow("Menu key, 全部复制") << Opening::MenuKey << all << every;
    QTest::newRow("Shift+F10, 全部复制") << Opening::ShiftF10 << all << every;
}

void ResultsCopyTest::copiesWhatIsShown() {
    QFETCH(Opening, opening);
    QFETCH(QString, item);
    QFETCH(QString, expected);
    KestrumDriver window;
    for (const char *entry : {"10", "8"}) {
        window.type(QString::fromLatin1(entry));
        window.click(QStringLiteral("Command1"));
    }
    window.type(QStringLiteral("95"));
    window.click(QStringLiteral("Command3"));
    QCOMPARE(window.results(), kLines);
    auto *view = window.l1();
    QVERIFY(view != nullptr);

    // The user clicks the row in view, goes to the first line and steps down
    // to the third.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, view->rowHeight() / 2));
    VERIFY_WAITED(waitForFocus(view));
    QTest::keyClick(view, Qt::Key_Home);
    for (int row = 0; row < kCurrentRow; ++row) {
        QTest::keyClick(view, Qt::Key_Down);
    }
    QCOMPARE(view->indexAt(QPoint(10, view->rowHeight() / 2)).data().toString(),
             kLines[kCurrentRow]);

    QGuiApplication::clipboard()->setText(kBefore);
    copy(view, opening, item);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    if (opening == Opening::RightClick) {
        // The row right-clicked is the line copied: the one in view.
        QCOMPARE(view->currentIndex().row(), kCurrentRow);
    }
}

void ResultsCopyTest::greyedOutOnEmptyList_data() {
    QTest::addColumn<Opening>("opening");
    QTest::newRow("right click") << Opening::RightClick;
    QTest::newRow("Menu key") << Opening::MenuKey;
    QTest::newRow("Shift+F10") << Opening::ShiftF10;
}

void ResultsCopyTest::greyedOutOnEmptyList() {
    QFETCH(Opening, opening);
    KestrumDriver window;
    auto *view = window.l1();
    QVERIFY(view != nullptr);
    // A list emptied by "初始化" after a listing.
    window.type(QStringLiteral("10"));
    window.click(QStringLiteral("Command1"));
    window.click(QStringLiteral("Command2"));
    QCOMPARE(window.resultCount(), 0);
    view->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(view));

    QGuiApplication::clipboard()->setText(kBefore);
    const MenuSeen seen = chooseFromMenu(view, opening, QString());
    QCOMPARE(seen.texts, (QStringList{QStringLiteral("复制"), QStringLiteral("全部复制"),
                                      QStringLiteral("保存结果…"), QStringLiteral("转到…"),
                                      QStringLiteral("验证2")}));
    QCOMPARE(seen.shortcuts,
             (QStringList{QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText),
                          QString(), QString(), QString(), QString()}));
    QCOMPARE(seen.shortcuts.constFirst(), QStringLiteral("Ctrl+C"));
    QCOMPARE(seen.enabled, (QList<bool>{false, false, false, false, false}));
    // Announced as any menu is.
    QCOMPARE(seen.role, QAccessible::PopupMenu);
    QCOMPARE(seen.spoken, seen.texts);
    // Choosing a greyed-out item, and Ctrl+C, copy nothing.
    chooseFromMenu(view, opening, QStringLiteral("copyAllLines"));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), kBefore);
}

void ResultsCopyTest::largestListingIsCopiedWhole() {
    KestrumDriver window;
    auto *view = window.l1();
    QVERIFY(view != nullptr);
    window.type(QStringLiteral("16777216"));
    window.click(QStringLiteral("Command1"));
    view->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(view));
    QElapsedTimer took;
    took.start();
    chooseFromMenu(view, Opening::ShiftF10, QStringLiteral("copyAllLines"));
    qInfo("全部复制 of 564162 lines: %lld ms (for a person to read; not a limit)", took.elapsed());
    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    // The count and the ends as the rules give them for 16777216.
    QCOMPARE(copied.size(), 564'162);
    QCOMPARE(copied.first(), QStringLiteral(" 16777216= 3+ 16777213"));
    QCOMPARE(copied.last(), QStringLiteral(" 16777216= 8388593+ 8388623"));
    QCOMPARE(copied, window.results());
}

// A fraction's lines have terms of every length ("997.5", "3.5"), each line
// one length of its own, after a whole listing of the other kind.
void ResultsCopyTest::fractionalListingIsCopiedWhole() {
    KestrumDriver window;
    auto *view = window.l1();
    QVERIFY(view != nullptr);
    window.type(QStringLiteral("95"));
    window.click(QStringLiteral("Command3"));
    window.type(QStringLiteral("1000.5"));
    window.click(QStringLiteral("Command1"));
    view->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(view));
    chooseFromMenu(view, Opening::ShiftF10, QStringLiteral("copyAllLines"));
    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(copied.size(), 2 + 94); // the odd primes up to 500
    QCOMPARE(copied[1], QStringLiteral(" 95= 19* 5"));
    QCOMPARE(copied[2], QStringLiteral(" 1000.5= 3+ 997.5"));
    QCOMPARE(copied.last(), QStringLiteral(" 1000.5= 499+ 501.5"));
    QCOMPARE(copied, window.results());
}

void ResultsCopyTest::copyLimit_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("copied");
    const int most = QString(kMostCopiedAsWritten).remove(u',').toInt();
    QCOMPARE(most, 2'000'000);
    QTest::newRow("2,000,000 lines: copied") << most << true;
    QTest::newRow("2,000,001 lines: refused") << most + 1 << false;
}

// Up to the limit every line is copied, with a busy cursor while the text is
// made; one line more, and a message says so and nothing is copied.
void ResultsCopyTest::copyLimit() {
    QFETCH(int, count);
    QFETCH(bool, copied);
    KestrumDriver window;
    auto *view = window.l1();
    QVERIFY(view != nullptr);
    LinesNotingTheCursor lines(count);
    view->setModel(&lines);
    view->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(view));
    QGuiApplication::clipboard()->setText(kBefore);

    const MessageBoxSeen box = runClosingMessageBox(
        [view] { chooseFromMenu(view, Opening::MenuKey, QStringLiteral("copyAllLines")); },
        QStringLiteral("全部复制 of %1 lines").arg(count));
    // The busy cursor is gone again.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    if (copied) {
        QVERIFY2(!box.shown, qPrintable(box.text));
        const QString text = QGuiApplication::clipboard()->text();
        QCOMPARE(text.count(u'\n') + 1, count);
        QVERIFY(text.startsWith(QStringLiteral(" 0= 3+ -3\n 1= 3+ -2\n")));
        QVERIFY(text.endsWith(QStringLiteral("\n 1999999= 3+ 1999996")));
        // Every line was read under the busy cursor, once.
        QCOMPARE(lines.readsUnderBusyCursor, qint64{count});
        return;
    }
    QVERIFY(box.shown);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("确定")});
    // The counts grouped, and the way to take every line out named.
    QCOMPARE(box.text, QStringLiteral("结果共有2,000,001行，太多，无法全部复制（最多%1行）。"
                                      "请用“保存结果…”把全部结果保存为文本文件。")
                           .arg(kMostCopiedAsWritten));
    QCOMPARE(QGuiApplication::clipboard()->text(), kBefore);
    // The current line is still copied.
    VERIFY_WAITED(makeWindowActive(window.form1()));
    view->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(view));
    chooseFromMenu(view, Opening::MenuKey, QStringLiteral("copyLine"));
    QCOMPARE(QGuiApplication::clipboard()->text(), lines.index(0).data().toString());
}

void ResultsCopyTest::ctrlCWithoutCurrentLine_data() {
    QTest::addColumn<int>("top");
    QTest::newRow("the list at its start") << 0;
    QTest::newRow("the list scrolled to line 501") << 500;
}

// Without a current line, Ctrl+C copies the line shown at the top of the list.
void ResultsCopyTest::ctrlCWithoutCurrentLine() {
    QFETCH(int, top);
    KestrumDriver window;
    auto *view = window.l1();
    QVERIFY(view != nullptr);
    ComputedLines lines(1000);
    view->setModel(&lines);
    view->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(view));
    view->setCurrentIndex(QModelIndex());
    view->verticalScrollBar()->setValue(top);
    QVERIFY(!view->currentIndex().isValid());
    QGuiApplication::clipboard()->setText(kBefore);

    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral(" %1= 3+ %2").arg(top).arg(top - 3));
}

void ResultsCopyTest::checksTheSecondTerm_data() {
    QTest::addColumn<Opening>("opening");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("added");
    const QStringList none;
    const QStringList of95{QStringLiteral(" 95= 5* 19"), QStringLiteral(" 95= 19* 5")};
    const QString prime = QStringLiteral("该自然数是素数，请重新输入下一个自然数！");
    // The lines of "验证1" with 100: " 100= 3+ 97", " 100= 5+ 95", ...
    QTest::newRow("right click, a composite")
        << Opening::RightClick << 1 << "验证2：95" << QString() << of95;
    QTest::newRow("Shift+F10, a composite")
        << Opening::ShiftF10 << 1 << "验证2：95" << QString() << of95;
    QTest::newRow("Menu key, a prime") << Opening::MenuKey << 0 << "验证2：97" << prime << none;
}

// "验证2：k" puts the line's second term into the entry box and runs
// "验证2" as its button does: the lines of k, shown, or the button's message.
void ResultsCopyTest::checksTheSecondTerm() {
    QFETCH(Opening, opening);
    QFETCH(int, row);
    QFETCH(QString, item);
    QFETCH(QString, message);
    QFETCH(QStringList, added);
    KestrumDriver window;
    window.type(QStringLiteral("100"));
    window.click(QStringLiteral("Command1"));
    auto *view = window.l1();
    QVERIFY(view != nullptr);
    const QStringList before = window.results();
    view->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(view));
    view->setCurrentIndex(view->model()->index(row, 0));

    MenuSeen seen;
    const MessageBoxSeen box = runClosingMessageBox(
        [&] { seen = chooseFromMenu(view, opening, QStringLiteral("checkProducts")); },
        QStringLiteral("验证2 from the menu"));
    QCOMPARE(seen.texts.value(4), item);
    QCOMPARE(seen.enabled.value(4), true);
    QCOMPARE(box.shown, !message.isEmpty());
    QCOMPARE(box.text, message);
    QCOMPARE(window.results(), before + added);
    if (added.isEmpty()) {
        // As after the button: the entry box emptied for the next number.
        QCOMPARE(window.text1()->text(), QString());
    } else {
        QCOMPARE(window.text1()->text(), item.section(u'：', 1));
        QCOMPARE(view->currentIndex().row(), before.size());
        QCOMPARE(view->indexAt(QPoint(2, 2)).data().toString(), added.first());
    }
}

// Shift+F10, the arrow, Enter and Esc pressed through the window system, as
// a keyboard presses them: one menu opens, the arrow moves in it, Enter
// chooses, Esc closes it, and the next key goes to the list again.
void ResultsCopyTest::systemKeysWorkTheMenu() {
    KestrumDriver window;
    window.type(QStringLiteral("10"));
    window.click(QStringLiteral("Command1"));
    window.type(QStringLiteral("8"));
    window.click(QStringLiteral("Command1"));
    auto *view = window.l1();
    QVERIFY(view != nullptr);
    auto *menu = view->findChild<kestrum::ResultsCopyMenu *>();
    QVERIFY(menu != nullptr);
    auto *copyLine = menu->findChild<QAction *>(QStringLiteral("copyLine"));
    QVERIFY(copyLine != nullptr);
    QSignalSpy opened(menu, &QMenu::aboutToShow);
    VERIFY_WAITED(makeWindowActive(window.form1()));
    view->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(view));
    view->setCurrentIndex(view->model()->index(1, 0));
    QGuiApplication::clipboard()->setText(kBefore);
    const auto menuOnScreen = [menu] {
        return QApplication::activePopupWidget() == menu && menu->windowHandle() != nullptr &&
               menu->windowHandle()->isExposed();
    };
    const auto noMenu = [] { return QApplication::activePopupWidget() == nullptr; };

    // Shift+F10, then Down until 复制 is active, and Enter.
    int downs = 0;
    bool entered = false;
    const bool chosen =
        runWhilePolling([] { pressSystemKey(SystemKey::ShiftF10); },
                        [&] {
                            if (entered || !menuOnScreen()) {
                                return false;
                            }
                            if (menu->activeAction() == copyLine) {
                                entered = pressSystemKey(SystemKey::Return);
                                return entered;
                            }
                            // One press at a time: the next once the menu has taken it.
                            if (downs == 0 || menu->activeAction() != nullptr) {
                                if (downs >= 6 || !pressSystemKey(SystemKey::Down)) {
                                    return true;
                                }
                                ++downs;
                            }
                            return false;
                        },
                        [&] { return entered && noMenu(); },
                        QStringLiteral("复制 chosen with Shift+F10, Down and Enter"));
    QVERIFY(chosen && entered);
    VERIFY_WAITED(waitUntil(noMenu, QStringLiteral("the menu to close after Enter")));
    VERIFY_WAITED(waitForWindowSystem(window.form1()));
    VERIFY_WAITED(waitUntil([] { return QGuiApplication::clipboard()->text() == kLines[1]; },
                            QStringLiteral("the second line on the clipboard")));
    QVERIFY(noMenu());
    QCOMPARE(opened.size(), 1);

    // Shift+F10 again, then Esc.
    bool escaped = false;
    runWhilePolling([] { pressSystemKey(SystemKey::ShiftF10); },
                    [&] {
                        if (!escaped && menuOnScreen()) {
                            escaped = pressSystemKey(SystemKey::Escape);
                        }
                        return escaped;
                    },
                    [&] { return escaped && noMenu(); },
                    QStringLiteral("the menu opened by Shift+F10 closed with Esc"));
    QVERIFY(escaped);
    VERIFY_WAITED(waitUntil(noMenu, QStringLiteral("the menu to close after Esc")));
    VERIFY_WAITED(waitForWindowSystem(window.form1()));
    QVERIFY(noMenu());
    QCOMPARE(opened.size(), 2);
    // The next key is the list's: the down arrow goes to the next line.
    QVERIFY(pressSystemKey(SystemKey::Down));
    VERIFY_WAITED(waitUntil([view] { return view->currentIndex().row() == 2; },
                            QStringLiteral("the down arrow to reach L1's third line")));
    QVERIFY(noMenu());
}

QTEST_MAIN(ResultsCopyTest)
#include "kestrum_results_copy_test.moc"
