// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// What a keyboard user meets in both programs' windows: Shift+F10 in an entry
// box opens its edit menu (once, closed again by Esc), F10 opens Kestrum's
// first menu, the menu bar's active title is highlighted after Alt, and a
// window that cannot be resized and a message box have no maximise button.

#include "kestrum/windows/kestrum_application.h"
#include "parabix/windows/form1.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/parabix/support/parabix_driver.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/gui_waits.h"
#include "tests/support/system_keys.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// Returns nullptr until the topmost popup is a menu that is really on the screen, so the tests can
// poll it. A popup of another kind counts as none.
QMenu *shownPopup() {
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu != nullptr && menu->windowHandle() != nullptr && menu->windowHandle()->isExposed()
               ? menu
               : nullptr;
}

// Goes through the top-level widgets because activePopupWidget() names only the topmost popup and
// would hide a second menu beneath it. Menus that exist but are closed are in that list too, hence
// the visibility check.
int visibleMenus() {
    int count = 0;
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        count += qobject_cast<const QMenu *>(window) != nullptr && window->isVisible() ? 1 : 0;
    }
    return count;
}

// How many pixels of the menu bar's first title are in the highlight colour.
int highlightedPixels(QMenuBar *bar) {
    const QRect title = bar->actionGeometry(bar->actions().constFirst());
    // The grab renders the widget itself, so windows lying over it do not matter. The image is in
    // device pixels, and Format_RGB32 gives the pixels the opaque alpha that QColor::rgb() has, so
    // whole values can be compared.
    const QImage image = bar->grab(title).toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == highlight ? 1 : 0;
        }
    }
    return count;
}

// Reads the flags from the native window, not from the widget. A widget without one gives empty
// flags, which fail the noMaximise check below because that needs several flags set.
Qt::WindowFlags shownFlags(const QWidget *window) {
    return window->windowHandle() != nullptr ? window->windowHandle()->flags() : Qt::WindowFlags();
}

// Kestrum's menu bar, with the keyboard in the entry box below it; nullptr,
// the test failed, where the bar or the box is missing or the focus does not
// come.
QMenuBar *menuBarFromEntryBox(KestrumDriver &window) {
    auto *bar = window.form1()->findChild<QMenuBar *>();
    auto *entry = window.form1()->findChild<QLineEdit *>(QStringLiteral("Text1"));
    if (bar == nullptr || entry == nullptr) {
        // The QFAIL macro returns without a value, which a function returning a pointer cannot do.
        // So the failure is recorded directly and the caller gets nullptr to stop on.
        QTest::qFail("Kestrum's menu bar or entry box is missing", __FILE__, __LINE__);
        return nullptr;
    }
    entry->setFocus(Qt::TabFocusReason);
    return waitForFocus(entry) ? bar : nullptr;
}

} // namespace

class KeyboardMenusTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test, so the Parabix rows come after Kestrum's set-up as well.
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    void shiftF10OpensTheEntryBoxMenu_data();
    void shiftF10OpensTheEntryBoxMenu();
    void f10OpensTheFirstMenu();
    void menuTitleHighlightedAfterAlt();
    void noMaximiseButtonWhereItWouldDoNothing();
};

void KeyboardMenusTest::shiftF10OpensTheEntryBoxMenu_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("box");
    QTest::newRow("Kestrum Text1") << QStringLiteral("Kestrum") << QStringLiteral("Text1");
    QTest::newRow("Parabix Text1") << QStringLiteral("Parabix") << QStringLiteral("Text1");
    QTest::newRow("Parabix Text3") << QStringLiteral("Parabix") << QStringLiteral("Text3");
}

void KeyboardMenusTest::shiftF10OpensTheEntryBoxMenu() {
    QFETCH(QString, program);
    QFETCH(QString, box);
    // Both drivers are declared outside the branches so that the one created lives until the test
    // ends; window only points into it.
    std::unique_ptr<KestrumDriver> kestrum;
    std::unique_ptr<ParabixDriver> parabix;
    QWidget *window = nullptr;
    if (program == QLatin1String("Kestrum")) {
        kestrum = std::make_unique<KestrumDriver>();
        window = kestrum->form1();
    } else {
        parabix = std::make_unique<ParabixDriver>();
        window = &parabix->form();
    }
    auto *entry = window->findChild<QLineEdit *>(box);
    QVERIFY(entry != nullptr);
    VERIFY_WAITED(makeWindowActive(window));
    entry->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(entry));
    retypeText(entry, QStringLiteral("12"));

    // The key as the window system gives it.
    QVERIFY(pressSystemKey(SystemKey::ShiftF10));
    // The key comes by way of the window system, so the menu opens only after events have been
    // processed.
    VERIFY_WAITED(waitUntil([] { return shownPopup() != nullptr; },
                            QStringLiteral("the entry box's menu after Shift+F10")));
    QMenu *menu = shownPopup();
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        texts << action->text();
    }
    // The texts still carry access keys and shortcuts here, so an entry may read "撤消(&U)". That is
    // why a part of the joined text is searched for, not a whole entry.
    QVERIFY2(texts.join(u' ').contains(QStringLiteral("撤消")), qPrintable(texts.join(u' ')));
    // Counted while the menu is still open: a key press answered twice would give 2.
    QCOMPARE(visibleMenus(), 1);
    QTest::keyClick(menu, Qt::Key_Escape);
    VERIFY_WAITED(waitUntil([] { return QApplication::activePopupWidget() == nullptr; },
                            QStringLiteral("the menu to close after Esc")));
    // Neither Shift+F10 nor Esc may have changed what was typed.
    QCOMPARE(entry->text(), QStringLiteral("12"));
}

void KeyboardMenusTest::f10OpensTheFirstMenu() {
    KestrumDriver window;
    QMenuBar *bar = menuBarFromEntryBox(window);
    QVERIFY(bar != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    VERIFY_WAITED(waitUntil([] { return shownPopup() != nullptr; },
                            QStringLiteral("the first menu after F10")));
    // Compares the menu objects themselves, so another menu with the same entries would not pass.
    QCOMPARE(shownPopup(), bar->actions().constFirst()->menu());
    QCOMPARE(bar->activeAction(), bar->actions().constFirst());
    // The first Esc closes the popup and the second goes to the bar, which can keep the keyboard
    // after its menu has closed.
    QTest::keyClick(shownPopup(), Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
}

void KeyboardMenusTest::menuTitleHighlightedAfterAlt() {
    KestrumDriver window;
    QMenuBar *bar = menuBarFromEntryBox(window);
    QVERIFY(bar != nullptr);
    // The starting point: with no highlighted pixel before Alt, those counted later come from the
    // key.
    QCOMPARE(highlightedPixels(bar), 0);
    // Alt is pressed and released with no other key between, which is what hands the keyboard to
    // the menu bar without opening a menu.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
    VERIFY_WAITED(waitUntil([bar] { return bar->hasFocus(); },
                            QStringLiteral("the menu bar to take the keyboard after Alt")));
    QCOMPARE(bar->activeAction(), bar->actions().constFirst());
    saveScreenshotIfAsked(window.form1(), QStringLiteral("kestrum_menu_bar_after_alt"));
    // At least a third of the title's box in the highlight colour.
    const QRect title = bar->actionGeometry(bar->actions().constFirst());
    const qreal ratio = bar->devicePixelRatioF();
    // The title is measured in logical pixels and the grab in device pixels, so the area is
    // multiplied by the ratio squared. A title of 40 x 20 at ratio 2 covers 3200 pixels and needs
    // 1067 highlighted ones. A third is enough because the letters and their smoothed edges have
    // other colours.
    QVERIFY2(highlightedPixels(bar) * 3 >= title.width() * title.height() * ratio * ratio,
             qPrintable(QString::number(highlightedPixels(bar))));
    QTest::keyClick(bar, Qt::Key_Escape);
}

void KeyboardMenusTest::noMaximiseButtonWhereItWouldDoNothing() {
    KestrumDriver window;
    QWidget *form = window.form1();
    // Equal limits mean that the window has one fixed size, the condition under which a maximise
    // button would do nothing.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    // Without CustomizeWindowHint the absence of the maximise flag would prove nothing, since the
    // platform then chooses the title bar's buttons by its defaults.
    const auto noMaximise = [](Qt::WindowFlags flags) {
        return flags.testFlag(Qt::CustomizeWindowHint) &&
               !flags.testFlag(Qt::WindowMaximizeButtonHint) &&
               flags.testFlag(Qt::WindowCloseButtonHint) && flags.testFlag(Qt::WindowTitleHint);
    };
    QVERIFY2(noMaximise(shownFlags(form)), qPrintable(QString::number(shownFlags(form), 16)));
    QVERIFY(shownFlags(form).testFlag(Qt::WindowMinimizeButtonHint));

    // The program's message box, for an odd number on 验证1.
    window.type(QStringLiteral("7"));
    // Filled in by the last function below while the box still exists, as its native window cannot
    // be asked afterwards. If that function is not called, the flags stay empty and the check
    // fails.
    Qt::WindowFlags boxFlags;
    const MessageBoxSeen seen = runClosingMessageBox(
        [&window] { QTest::mouseClick(window.button(QStringLiteral("Command1")), Qt::LeftButton); },
        QStringLiteral("the message box of 验证1"),
        [&boxFlags](QMessageBox *box) { boxFlags = shownFlags(box); });
    QVERIFY(seen.shown);
    QVERIFY2(noMaximise(boxFlags), qPrintable(QString::number(boxFlags, 16)));
}

// Creates the QApplication that qApp stands for and runs the slots. The moc file is included after
// it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(KeyboardMenusTest)
#include "common_keyboard_menus_test.moc"
