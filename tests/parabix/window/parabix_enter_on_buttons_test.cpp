// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Enter, keypad Enter, Space and Esc pressed on the focused control of the
// plot window: Enter and keypad Enter press a focused button as Space does,
// start nothing in the entry boxes or on the surface, and no button becomes
// a default.

#include "parabix/windows/form1.h"
#include "parabix/windows/parabix_application.h"
#include "tests/parabix/support/parabix_driver.h"
#include "tests/support/gui_test_support.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Each data row pairs a key with the control it is pressed on and states whether the surface holds
// a curve before and after. The test brings the surface to the first state, focuses the control,
// sends the key and compares the surface with the second. Modifiers travel with the key because
// keypad Enter is sent as Qt::Key_Enter with the keypad modifier, while the main one is
// Qt::Key_Return with none.
struct Key {
    Qt::Key key{};
    Qt::KeyboardModifiers modifiers;
};

} // namespace

// Stands at global scope because the macro specialises a Qt template, which cannot be done inside
// the anonymous namespace.
Q_DECLARE_METATYPE(Key)

class EnterOnButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { parabix::setUpParabixApplication(*qApp); }
    void keyOnFocusedControl_data();
    void keyOnFocusedControl();
};

void EnterOnButtonsTest::keyOnFocusedControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Key>("key");
    // Whether the surface holds a curve before and after the key.
    QTest::addColumn<bool>("plottedBefore");
    QTest::addColumn<bool>("plottedAfter");

    const Key enter{Qt::Key_Return, Qt::NoModifier};
    const Key keypadEnter{Qt::Key_Enter, Qt::KeypadModifier};
    const Key space{Qt::Key_Space, Qt::NoModifier};
    const Key escape{Qt::Key_Escape, Qt::NoModifier};
    // The values must go in in the order of the addColumn calls. The two flags are both bool, so
    // swapping them would not show up as a type mismatch.
    const auto row = [](const char *name, const char *control, Key key, bool before, bool after) {
        QTest::newRow(name) << QString::fromLatin1(control) << key << before << after;
    };
    row("函数图象, Enter", "Command1", enter, false, true);
    row("函数图象, keypad Enter", "Command1", keypadEnter, false, true);
    row("函数图象, Space", "Command1", space, false, true);
    row("函数图象, Esc", "Command1", escape, false, false);
    // The rows for this button start with a curve, since clearing a blank surface would leave
    // nothing to tell apart.
    row("清屏, Enter", "Command2", enter, true, false);
    row("清屏, keypad Enter", "Command2", keypadEnter, true, false);
    row("清屏, Space", "Command2", space, true, false);
    row("清屏, Esc", "Command2", escape, true, true);
    row("box a, Enter", "Text1", enter, false, false);
    row("box b, keypad Enter", "Text2", keypadEnter, false, false);
    row("box c, Enter", "Text3", enter, false, false);
    row("box c, Esc", "Text3", escape, false, false);
    row("surface, Enter", "Pic", enter, false, false);
    row("surface with a curve, keypad Enter", "Pic", keypadEnter, true, true);
}

void EnterOnButtonsTest::keyOnFocusedControl() {
    QFETCH(QString, control);
    QFETCH(Key, key);
    QFETCH(bool, plottedBefore);
    QFETCH(bool, plottedAfter);
    ParabixDriver window;
    // Filled in for each row, so a key that wrongly set off a plot would have a curve to draw.
    window.typeCoefficients(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    if (plottedBefore) {
        QTest::mouseClick(window.button("Command1"), Qt::LeftButton);
    }
    const QImage blank = window.blankDrawing();
    // Checks the starting state too: without it, a clearing row could pass because nothing had
    // been plotted.
    QCOMPARE(window.drawing() != blank, plottedBefore);

    auto *target = window.form().findChild<QWidget *>(control);
    QVERIFY(target != nullptr);
    target->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(target));
    QTest::keyClick(target, key.key, key.modifiers);
    QCOMPARE(window.drawing() != blank, plottedAfter);
    QVERIFY(window.form().isVisible());
    QCOMPARE(QApplication::focusWidget(), target);

    // In a dialog, an auto-default button becomes the default once it has the focus, so both flags
    // are checked after the focus has moved.
    const auto buttons = window.form().findChildren<QPushButton *>();
    for (const QPushButton *button : buttons) {
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }
}

QTEST_MAIN(EnterOnButtonsTest)
#include "parabix_enter_on_buttons_test.moc"
