// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Enter, keypad Enter, Space and Esc pressed on the focused control of each
// of Kestrum's windows: Enter and keypad Enter press a focused button as
// Space does, start nothing anywhere else, and no button becomes a default.
// Held down, each clicks once.

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// What the key press does.
enum class Outcome {
    Sums,     // "验证1" appends the sum lines of the entry 10
    Products, // "验证2" appends the product line of 10
    Reset,    // "初始化" empties the results list and the entry box
    Back,     // "返回" takes the user back to the main window
    Nothing,  // nothing changes, and the same window stays in front
};

struct Key {
    Qt::Key key{};
    Qt::KeyboardModifiers modifiers;
    // Held down: the window system repeats the press until the key is let go.
    bool held = false;
};

// Presses the key and lets it go as a keyboard does; held, with the window
// system's repeated presses (each with its release, as X11 and Windows both
// send them) between.
void press(QWidget *widget, const Key &key) {
    if (!key.held) {
        QTest::keyClick(widget, key.key, key.modifiers);
        return;
    }
    const auto send = [&key](QWidget *to, QEvent::Type type, bool repeated) {
        QKeyEvent event(type, key.key, key.modifiers, QString(), repeated);
        QApplication::sendEvent(to, &event);
    };
    send(widget, QEvent::KeyPress, false);
    for (int repeat = 0; repeat < 5; ++repeat) {
        // A press may have moved the focus (返回 hides its window).
        QWidget *focused = QApplication::focusWidget();
        if (focused == nullptr) {
            return;
        }
        send(focused, QEvent::KeyRelease, true);
        send(focused, QEvent::KeyPress, true);
    }
    if (QWidget *focused = QApplication::focusWidget()) {
        send(focused, QEvent::KeyRelease, false);
    }
}

const QStringList kSumsOf10{QStringLiteral(" 10= 3+ 7"), QStringLiteral(" 10= 5+ 5")};
const QStringList kProductsOf10{QStringLiteral(" 10= 5* 2")};

} // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Key)

class EnterOnButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    void keyOnFocusedControl_data();
    void keyOnFocusedControl();
};

void EnterOnButtonsTest::keyOnFocusedControl_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Key>("key");
    QTest::addColumn<Outcome>("outcome");

    const Key enter{Qt::Key_Return, Qt::NoModifier};
    const Key keypadEnter{Qt::Key_Enter, Qt::KeypadModifier};
    const Key space{Qt::Key_Space, Qt::NoModifier};
    const Key escape{Qt::Key_Escape, Qt::NoModifier};
    const Key heldEnter{Qt::Key_Return, Qt::NoModifier, true};
    const Key heldKeypadEnter{Qt::Key_Enter, Qt::KeypadModifier, true};
    const Key heldSpace{Qt::Key_Space, Qt::NoModifier, true};
    const auto row = [](const char *name, const char *window, const char *control, Key key,
                        Outcome outcome) {
        QTest::newRow(name) << QString::fromLatin1(window) << QString::fromLatin1(control) << key
                            << outcome;
    };
    using enum Outcome;

    row("验证1, Enter", "Form1", "Command1", enter, Sums);
    row("验证1, keypad Enter", "Form1", "Command1", keypadEnter, Sums);
    row("验证1, Space", "Form1", "Command1", space, Sums);
    row("验证1, Esc", "Form1", "Command1", escape, Nothing);
    // Held, a key clicks once.
    row("验证1, held Enter", "Form1", "Command1", heldEnter, Sums);
    row("验证1, held keypad Enter", "Form1", "Command1", heldKeypadEnter, Sums);
    row("验证1, held Space", "Form1", "Command1", heldSpace, Sums);
    row("初始化, Enter", "Form1", "Command2", enter, Reset);
    row("初始化, keypad Enter", "Form1", "Command2", keypadEnter, Reset);
    row("初始化, Esc", "Form1", "Command2", escape, Nothing);
    row("验证2, Enter", "Form1", "Command3", enter, Products);
    row("验证2, keypad Enter", "Form1", "Command3", keypadEnter, Products);
    row("验证2, Space", "Form1", "Command3", space, Products);
    row("验证2, held Enter", "Form1", "Command3", heldEnter, Products);
    row("验证2, held keypad Enter", "Form1", "Command3", heldKeypadEnter, Products);
    row("entry box, Enter", "Form1", "Text1", enter, Nothing);
    row("entry box, keypad Enter", "Form1", "Text1", keypadEnter, Nothing);
    row("entry box, Esc", "Form1", "Text1", escape, Nothing);
    row("photograph, Enter", "Form1", "Picture1", enter, Nothing);
    row("results list, Enter", "Form1", "L1", enter, Nothing);
    row("preset list, keypad Enter", "Form1", "List1", keypadEnter, Nothing);
    row("Help 返回, Enter", "Form3", "Command1", enter, Back);
    row("Help 返回, keypad Enter", "Form3", "Command1", keypadEnter, Back);
    row("Help 返回, Space", "Form3", "Command1", space, Back);
    row("Help 返回, held Enter", "Form3", "Command1", heldEnter, Back);
    row("Help 返回, Esc", "Form3", "Command1", escape, Nothing);
    row("Help text box, Enter", "Form3", "Text1", enter, Nothing);
    row("About 返回, Enter", "Form2", "Command1", enter, Back);
    row("About 返回, keypad Enter", "Form2", "Command1", keypadEnter, Back);
    row("About 返回, Esc", "Form2", "Command1", escape, Nothing);
    row("About text box, keypad Enter", "Form2", "Text1", keypadEnter, Nothing);
}

void EnterOnButtonsTest::keyOnFocusedControl() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(Key, key);
    QFETCH(Outcome, outcome);
    KestrumDriver kestrum;
    kestrum.type(QStringLiteral("10"));
    kestrum.click(QStringLiteral("Command1"));
    const QStringList before = kestrum.results();
    QCOMPARE(before, kSumsOf10);

    QWidget *shown = kestrum.openWindow(window);
    if (window != QLatin1String("Form1")) {
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->objectName(), window);
        QVERIFY(makeWindowActive(shown));
    }
    auto *target = ::control<QWidget>(shown, control);
    target->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(target));

    const MessageBoxSeen seen =
        runClosingMessageBox([&key] { press(QApplication::focusWidget(), key); },
                             QStringLiteral("a key press on %1").arg(control));
    QVERIFY2(!seen.shown, qPrintable(seen.text));

    switch (outcome) {
    case Outcome::Sums:
        QCOMPARE(kestrum.results(), before + kSumsOf10);
        break;
    case Outcome::Products:
        QCOMPARE(kestrum.results(), before + kProductsOf10);
        break;
    case Outcome::Reset:
        QVERIFY(kestrum.results().isEmpty());
        QVERIFY(kestrum.text1()->text().isEmpty());
        break;
    case Outcome::Back:
        KestrumDriver::waitForSwitch(shown, kestrum.form1());
        QCOMPARE(KestrumDriver::visibleWindows(), QWidgetList{kestrum.form1()});
        QCOMPARE(kestrum.results(), before);
        break;
    case Outcome::Nothing:
        QCOMPARE(kestrum.results(), before);
        QCOMPARE(kestrum.text1()->text(), QStringLiteral("10"));
        QCOMPARE(KestrumDriver::visibleWindows(), QWidgetList{shown});
        QCOMPARE(QApplication::focusWidget(), target);
        break;
    }
    // The key made no button a default button, nor one that takes Enter itself.
    const auto buttons = shown->findChildren<QPushButton *>();
    for (const QPushButton *button : buttons) {
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }
}

QTEST_MAIN(EnterOnButtonsTest)
#include "kestrum_enter_on_buttons_test.moc"
