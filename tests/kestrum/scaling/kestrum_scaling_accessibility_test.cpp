// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Kestrum's three windows at 200 % scaling (the test runs with
// QT_SCALE_FACTOR=2) and as a screen reader sees them: each window is drawn at
// twice its size with no text clipped, and every control tells its name and
// value through the accessibility interfaces.

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/support/exact_float.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/window_checks.h"

#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Lets the kind of a control travel through a test data column, which QFETCH reads back by type.
Q_DECLARE_METATYPE(ControlKind)

class KestrumScalingAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, and cleanup() after each test function and
    // each data row.
    void initTestCase();
    void cleanup();
    void windowScalesCleanly_data();
    void windowScalesCleanly();
    void controlTellsNameAndValue_data();
    void controlTellsNameAndValue();
    void everyResultLineIsReadable();
    void menuItemsAreNamed();

private:
    // One main window serves the whole run, so text and result lines from one test are still there
    // for the next unless a test changes them.
    std::unique_ptr<KestrumDriver> driver_;
};

void KestrumScalingAccessibilityTest::initTestCase() {
    // Comes before the driver, whose constructor already creates and loads the main window.
    kestrum::setUpKestrumApplication(*qApp);
    driver_ = std::make_unique<KestrumDriver>();
}

void KestrumScalingAccessibilityTest::cleanup() {
    // Runs after a failed row too, so a Help or About window left open there is closed before the
    // next row asks for its own.
    driver_->backToForm1();
}

void KestrumScalingAccessibilityTest::windowScalesCleanly_data() {
    // The column holds object names as openWindow() takes them; the row titles are just for the
    // test report.
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Form1";
    QTest::newRow("Help") << "Form3";
    QTest::newRow("About") << "Form2";
}

void KestrumScalingAccessibilityTest::windowScalesCleanly() {
    QFETCH(QString, window);
    QWidget *shown = driver_->openWindow(window);
    QVERIFY(shown != nullptr);
    // openWindow() gives the main window for any name it does not know, so without this check a
    // mistyped row would test the wrong window and pass.
    QCOMPARE(shown->objectName(), window);

    // Fails at once when the test is started without the scale factor, before the size check below
    // can mislead.
    COMPARE_EXACT(shown->devicePixelRatio(), 2.0);
    const QPixmap picture = shown->grab();
    // The picture is measured in device pixels and the widget in logical ones: a window of 400 x
    // 300 must give 800 x 600.
    QCOMPARE(picture.size(), shown->size() * 2);
    const QStringList clipped = clippedTexts(shown);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
}

void KestrumScalingAccessibilityTest::controlTellsNameAndValue_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<ControlKind>("kind");

    const struct {
        const char *window, *control;
        ControlKind kind;
    } rows[] = {
        {"Form1", "List1", ControlKind::List},       {"Form1", "Label5", ControlKind::Label},
        {"Form1", "Label2", ControlKind::Label},     {"Form1", "Label6", ControlKind::Label},
        {"Form1", "Label1", ControlKind::Label},     {"Form1", "Text1", ControlKind::Entry},
        {"Form1", "Command2", ControlKind::Button},  {"Form1", "Command1", ControlKind::Button},
        {"Form1", "Command3", ControlKind::Button},  {"Form1", "L1", ControlKind::List},
        {"Form1", "Picture1", ControlKind::Picture}, {"Form1", "Label4", ControlKind::Label},
        {"Form3", "Text1", ControlKind::TextBox},    {"Form3", "Command1", ControlKind::Button},
        {"Form2", "Text1", ControlKind::TextBox},    {"Form2", "Command1", ControlKind::Button},
    };
    for (const auto &row : rows) {
        // The window is part of the title because control names repeat: each of the three windows
        // has a Text1 and a Command1.
        QTest::addRow("%s %s", row.window, row.control) << row.window << row.control << row.kind;
    }
}

void KestrumScalingAccessibilityTest::controlTellsNameAndValue() {
    QFETCH(QString, window);
    QFETCH(QString, controlName);
    QFETCH(ControlKind, kind);

    QWidget *shown = driver_->openWindow(window);
    QVERIFY(shown != nullptr);
    // Looked up in the window just opened, not in the main window, since the same name stands for
    // different controls there.
    QWidget *widget = control<QWidget>(shown, controlName);
    if (kind == ControlKind::Entry) {
        // The value read out must be what the user typed.
        driver_->type(QStringLiteral("12.5"));
    }
    // The problems come back as a list, so one failure reports everything wrong with the control.
    const QStringList problems = accessibilityProblems(widget, kind);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void KestrumScalingAccessibilityTest::everyResultLineIsReadable() {
    driver_->click(QStringLiteral("Command2")); // 初始化
    driver_->type(QStringLiteral("10"));
    driver_->click(QStringLiteral("Command1")); // 验证1
    // The second listing must add to the first, not replace it: 10 gives lines for 3 and 5, and 8,
    // whose half is 4, gives one for 3.
    driver_->type(QStringLiteral("8"));
    driver_->click(QStringLiteral("Command1"));

    // The list is one row high; the reader still gets every line, in order.
    const QStringList expected{QStringLiteral(" 10= 3+ 7"), QStringLiteral(" 10= 5+ 5"),
                               QStringLiteral(" 8= 3+ 5")};
    QCOMPARE(accessibleRows(driver_->l1()), expected);
    const QStringList problems = accessibilityProblems(driver_->l1(), ControlKind::List);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void KestrumScalingAccessibilityTest::menuItemsAreNamed() {
    kestrum::Form1 *form1 = driver_->form1();
    // Compares the whole list, so an extra, lost or reordered menu fails too. The outer
    // parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(accessibleItemNames(form1->menuBar()),
             (QStringList{QStringLiteral("哥得巴赫猜想"), QStringLiteral("使用说明")}));
    QCOMPARE(accessibleItemNames(control<QMenu>(form1, "vb1")),
             QStringList{QStringLiteral("退出")});
    QCOMPARE(accessibleItemNames(control<QMenu>(form1, "vb3")),
             (QStringList{QStringLiteral("帮助"), QStringLiteral("关于")}));
}

// Creates the application object that qApp stands for in initTestCase().
QTEST_MAIN(KestrumScalingAccessibilityTest)
#include "kestrum_scaling_accessibility_test.moc"
