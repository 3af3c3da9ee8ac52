// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The one way both programs open a context menu (installContextMenu): at the
// pointer for a right click, at the widget's keyboard place for the Menu key
// and Shift+F10, on a plain widget (Parabix's drawing) as on a scroll area
// (Kestrum's results list); always popped up, so that what opened it returns
// with the menu open.

#include "common/window_parts/context_menu.h"
#include "tests/support/gui_waits.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QListView>
#include <QMenu>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

enum class Opening { RightClick, MenuKey, ShiftF10 };

} // namespace

Q_DECLARE_METATYPE(Opening)

class ContextMenuOpeningTest : public QObject {
    Q_OBJECT
private slots:
    void opensAtItsPlace_data();
    void opensAtItsPlace();
};

void ContextMenuOpeningTest::opensAtItsPlace_data() {
    QTest::addColumn<bool>("scrollArea");
    QTest::addColumn<Opening>("opening");
    for (const bool scrollArea : {false, true}) {
        const char *on = scrollArea ? "a scroll area" : "a plain widget";
        QTest::addRow("right click on %s", on) << scrollArea << Opening::RightClick;
        QTest::addRow("Menu key on %s", on) << scrollArea << Opening::MenuKey;
        QTest::addRow("Shift+F10 on %s", on) << scrollArea << Opening::ShiftF10;
    }
}

void ContextMenuOpeningTest::opensAtItsPlace() {
    QFETCH(bool, scrollArea);
    QFETCH(Opening, opening);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QWidget *target = scrollArea ? new QListView : new QWidget;
    target->setFocusPolicy(Qt::StrongFocus);
    target->setMinimumSize(240, 160);
    layout->addWidget(target);
    auto *menu = new QMenu(target);
    menu->addAction(QStringLiteral("复制"));
    // Where a keyboard opens it, away from the pointer's place.
    const QPoint keyboardPlace(30, 40);
    installContextMenu(target, menu,
                       [target, keyboardPlace] { return target->mapToGlobal(keyboardPlace); });
    window.move(100, 100);
    window.show();
    VERIFY_WAITED(waitUntilExposed(&window));
    VERIFY_WAITED(makeWindowActive(&window));
    target->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(target));

    // A menu waited in runs an event loop of its own, in which this finds it
    // open and closes it, so that the opening returns; the test's waits
    // only process events, outside any event loop.
    bool waitedIn = false;
    QTimer::singleShot(0, menu, [menu, &waitedIn] {
        if (QThread::currentThread()->loopLevel() > 0 && menu->isVisible()) {
            waitedIn = true;
            menu->close();
        }
    });
    QWidget *clicked = scrollArea ? static_cast<QListView *>(target)->viewport() : target;
    const QPoint pointer = clicked->mapTo(&window, QPoint(150, 100));
    switch (opening) {
    case Opening::RightClick:
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, pointer);
        break;
    case Opening::MenuKey: {
        // What the window system makes of the Menu key: a context menu
        // event for the window, which Qt hands to the focused control.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(),
                                window.mapToGlobal(QPoint()));
        QApplication::sendEvent(window.windowHandle(), &event);
        break;
    }
    case Opening::ShiftF10:
        QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
        break;
    }
    QVERIFY2(!waitedIn, "the menu was waited in");
    QVERIFY2(menu->isVisible(), "no menu popped up");
    const QPoint expected = opening == Opening::RightClick ? window.mapToGlobal(pointer)
                                                           : target->mapToGlobal(keyboardPlace);
    VERIFY_WAITED(waitUntil(
        [menu] { return menu->windowHandle() != nullptr && menu->windowHandle()->isExposed(); },
        QStringLiteral("the context menu on the screen")));
    QCOMPARE(menu->pos(), expected);
    QTest::keyClick(menu, Qt::Key_Escape);
    VERIFY_WAITED(waitUntil([menu] { return !menu->isVisible(); },
                            QStringLiteral("the context menu to close")));
}

QTEST_MAIN(ContextMenuOpeningTest)

#include "common_context_menu_opening_test.moc"
