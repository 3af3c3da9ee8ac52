// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Parabix's window on the screen the test runs on (see window_fit_table.csv for the
// screen sizes and scale factors): it fits or scrolls as the window-fit table
// says, and lies inside the available area, as large as it allows; when it
// scrolls it shows a scroll bar only where a larger window would too, with
// every control at its place and reached and shown whole by Tab, and it can be
// made as large as the user likes; when it fits it opens as it is.

#include "parabix/windows/form1.h"
#include "parabix/windows/parabix_application.h"
#include "parabix/windows/plot_surface.h"
#include "tests/parabix/support/parabix_driver.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/window_fit_checks.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class ParabixWindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { parabix::setUpParabixApplication(*qApp); }
    void windowFitsItsScreen_data();
    void windowFitsItsScreen();
    void plotsFromTheKeyboardWhereverScrolled();
};

void ParabixWindowFitTest::windowFitsItsScreen_data() {
    addRowsFromFitTable({{"Parabix", "Form1"}});
}

void ParabixWindowFitTest::windowFitsItsScreen() {
    QFETCH(FitOutcome, outcome);
    QFETCH(QString, window);
    QVERIFY2(!window.isEmpty(), "no outcome from the window-fit table");
    ParabixDriver driver;
    QWidget *form = &driver.form();
    saveFitPictureIfAsked(form, QStringLiteral("fit_parabix_form1"));

    const QSize full = pixelsFromTwips(QRect(0, 0, 5250, 3540)).size();
    QStringList problems = outcomeProblems(form, outcome);
    problems << frameProblems(form, full);
    problems << openingViewProblems(form);
    const struct {
        const char *name = nullptr;
        QRect twips;
    } placed[] = {
        {"Text1", {600, 840, 975, 270}},     {"Text2", {600, 1320, 975, 270}},
        {"Text3", {600, 1800, 975, 270}},    {"Command1", {600, 2280, 975, 375}},
        {"Command2", {600, 2760, 975, 375}}, {"Pic", {1920, 120, 3015, 3015}},
    };
    for (const auto &control : placed) {
        if (form->findChild<QWidget *>(QString::fromLatin1(control.name))->geometry() !=
            pixelsFromTwips(control.twips)) {
            problems << QStringLiteral("%1 moved").arg(QString::fromLatin1(control.name));
        }
    }
    const QStringList order{"Text1", "Text2", "Text3", "Pic", "Command1", "Command2"};
    problems << tabProblems(form, order, false) << tabProblems(form, order, true);
    if (contentScrollArea(form) != nullptr) {
        problems << growthProblems(form, full, false);
    } else {
        QCOMPARE(form->size(), full);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void ParabixWindowFitTest::plotsFromTheKeyboardWhereverScrolled() {
    ParabixDriver window;
    window.typeCoefficients(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    // From the last box, Tab passes the surface and reaches "函数图象".
    QTest::keyClick(window.box("Text3"), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.button("Command1"));
    QVERIFY(visibilityProblems(window.button("Command1")).isEmpty());
    QTest::keyClick(window.button("Command1"), Qt::Key_Space);
    // The press plots before it returns.
    QVERIFY2(window.drawing() != window.blankDrawing(), "the curve drawn");
}

QTEST_MAIN(ParabixWindowFitTest)
#include "parabix_window_fit_test.moc"
