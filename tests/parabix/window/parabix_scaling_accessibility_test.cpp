// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Parabix's window at 200 % scaling (the test runs with QT_SCALE_FACTOR=2)
// and as a screen reader sees it: the window is drawn at twice its size with
// no text clipped, and every control tells its name and value through the
// accessibility interfaces.

#include "parabix/windows/form1.h"
#include "parabix/windows/parabix_application.h"
#include "tests/parabix/support/parabix_driver.h"
#include "tests/support/exact_float.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/window_checks.h"

#include "parabix/windows/plot_surface.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

Q_DECLARE_METATYPE(ControlKind)

class ParabixScalingAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowScalesCleanly();
    void controlTellsNameAndValue_data();
    void controlTellsNameAndValue();
    void windowIsAFrameAndTheDrawingSaysWhatItShows();

private:
    std::unique_ptr<ParabixDriver> driver_;
};

void ParabixScalingAccessibilityTest::initTestCase() {
    parabix::setUpParabixApplication(*qApp);
    driver_ = std::make_unique<ParabixDriver>();
}

void ParabixScalingAccessibilityTest::windowScalesCleanly() {
    // A curve on the surface, so that the picture shows the drawing too.
    driver_->plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));

    QWidget &form = driver_->form();
    COMPARE_EXACT(form.devicePixelRatio(), 2.0);
    QCOMPARE(form.grab().size(), form.size() * 2);
    const QStringList clipped = clippedTexts(&form);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
}

void ParabixScalingAccessibilityTest::controlTellsNameAndValue_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<ControlKind>("kind");

    QTest::newRow("Label4") << "Label4" << ControlKind::Label;
    QTest::newRow("Label1") << "Label1" << ControlKind::Label;
    QTest::newRow("Label2") << "Label2" << ControlKind::Label;
    QTest::newRow("Label3") << "Label3" << ControlKind::Label;
    QTest::newRow("Text1") << "Text1" << ControlKind::Entry;
    QTest::newRow("Text2") << "Text2" << ControlKind::Entry;
    QTest::newRow("Text3") << "Text3" << ControlKind::Entry;
    QTest::newRow("Command1") << "Command1" << ControlKind::Button;
    QTest::newRow("Command2") << "Command2" << ControlKind::Button;
    QTest::newRow("Pic") << "Pic" << ControlKind::Picture;
}

void ParabixScalingAccessibilityTest::controlTellsNameAndValue() {
    QFETCH(QString, control);
    QFETCH(ControlKind, kind);

    QWidget *widget = driver_->control(qPrintable(control));
    QVERIFY2(widget != nullptr, qPrintable(control));
    if (kind == ControlKind::Entry) {
        // The value read out must be what the user typed.
        retypeText(driver_->box(qPrintable(control)), QStringLiteral("-0.5"));
    }
    const QStringList problems = accessibilityProblems(widget, kind);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void ParabixScalingAccessibilityTest::windowIsAFrameAndTheDrawingSaysWhatItShows() {
    // The window as a window (a frame to AT-SPI), not an anonymous filler.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&driver_->form());
    QVERIFY(window != nullptr);
    QCOMPARE(window->role(), QAccessible::Window);

    // The drawing's description lists the curves drawn since the last
    // clearing, each once.
    const auto description = [this] {
        QAccessibleInterface *pic = QAccessible::queryAccessibleInterface(driver_->surface());
        return pic != nullptr ? pic->text(QAccessible::Description) : QStringLiteral("(none)");
    };
    driver_->clickClear();
    QCOMPARE(description(), QString());
    driver_->plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    QCOMPARE(description(), QStringLiteral("y = x² − 4"));
    driver_->plot(QStringLiteral("0.3"), QStringLiteral("-1.7"), QStringLiteral("2.5"));
    driver_->plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    QCOMPARE(description(), QStringLiteral("y = x² − 4；y = 0.3x² − 1.7x + 2.5"));
    driver_->clickClear();
    QCOMPARE(description(), QString());
}

QTEST_MAIN(ParabixScalingAccessibilityTest)
#include "parabix_scaling_accessibility_test.moc"
