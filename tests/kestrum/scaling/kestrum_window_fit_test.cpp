// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Kestrum's three windows on the screen the test runs on (see window_fit_table.csv
// for the screen sizes and scale factors): each fits or scrolls as the
// window-fit table says, and lies inside the available area, as large as it
// allows; a window that scrolls shows a scroll bar only where a larger one
// would too, with every control at its place and reached and shown whole by
// Tab; one that fits stays fixed in size.

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/window_fit_checks.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

namespace {

struct PlacedControl {
    const char *name;
    QRect twips;
};

struct WindowCase {
    const char *window;
    QSize clientTwips; // without Form1's menu bar
    QStringList tabOrder;
    std::vector<PlacedControl> controls;
};

const WindowCase &windowCase(const QString &name) {
    static const std::vector<WindowCase> cases{
        {"Form1",
         {7080, 9375},
         {"Command1", "Command2", "Text1", "Picture1", "L1", "List1", "Command3"},
         {{"List1", {480, 120, 6135, 2580}},
          {"Text1", {600, 4920, 2055, 495}},
          {"Command2", {2880, 4920, 855, 495}},
          {"Command1", {4080, 4920, 975, 495}},
          {"Command3", {5400, 4920, 855, 495}},
          {"L1", {600, 5640, 5655, 495}},
          {"Picture1", {600, 6240, 4095, 2655}}}},
        {"Form3",
         {4950, 4605},
         {"Text1", "Command1"},
         {{"Command1", {3000, 3720, 1215, 495}}, {"Text1", {600, 240, 3495, 3255}}}},
        {"Form2",
         {5985, 5910},
         {"Text1", "Command1"},
         {{"Command1", {4080, 5280, 1215, 495}}, {"Text1", {0, 0, 5895, 5895}}}},
    };
    for (const WindowCase &c : cases) {
        if (name == QLatin1String(c.window)) {
            return c;
        }
    }
    qFatal("no window %s", qPrintable(name));
}

} // namespace

class KestrumWindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowFitsItsScreen_data();
    void windowFitsItsScreen();

private:
    QWidget *open(const QString &window);
    QSize fullClientSize(QWidget *shown, const WindowCase &c) const;

    std::unique_ptr<KestrumDriver> driver_;
};

void KestrumWindowFitTest::initTestCase() {
    kestrum::setUpKestrumApplication(*qApp);
    driver_ = std::make_unique<KestrumDriver>();
}

void KestrumWindowFitTest::cleanup() {
    driver_->backToForm1();
}

QWidget *KestrumWindowFitTest::open(const QString &window) {
    QWidget *shown = driver_->openWindow(window);
    // Activated, as a window manager activates a new window.
    if (shown != nullptr && !makeWindowActive(shown)) {
        return nullptr;
    }
    return shown;
}

QSize KestrumWindowFitTest::fullClientSize(QWidget *shown, const WindowCase &c) const {
    const QSize client = pixelsFromTwips(QRect(QPoint(0, 0), c.clientTwips)).size();
    if (shown == driver_->form1()) {
        return client + QSize(0, driver_->form1()->menuBar()->height());
    }
    return client;
}

void KestrumWindowFitTest::windowFitsItsScreen_data() {
    addRowsFromFitTable({{"main window", "Form1"}, {"Help", "Form3"}, {"About", "Form2"}});
}

void KestrumWindowFitTest::windowFitsItsScreen() {
    QFETCH(QString, window);
    QFETCH(FitOutcome, outcome);
    QVERIFY2(!window.isEmpty(), "no outcome from the window-fit table");
    const WindowCase &c = windowCase(window);
    QWidget *shown = open(window);
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->objectName(), window);
    saveFitPictureIfAsked(shown, QStringLiteral("fit_kestrum_%1").arg(window.toLower()));

    const QSize full = fullClientSize(shown, c);
    QStringList problems = outcomeProblems(shown, outcome);
    problems << frameProblems(shown, full);
    problems << openingViewProblems(shown);
    for (const PlacedControl &placed : c.controls) {
        const auto *control = shown->findChild<QWidget *>(QString::fromLatin1(placed.name));
        if (control->geometry() != pixelsFromTwips(placed.twips)) {
            problems << QStringLiteral("%1 moved").arg(QString::fromLatin1(placed.name));
        }
    }
    problems << tabProblems(shown, c.tabOrder, false) << tabProblems(shown, c.tabOrder, true);

    if (contentScrollArea(shown) == nullptr) {
        // A window that fits keeps its one size.
        QCOMPARE(shown->size(), full);
        QCOMPARE(shown->minimumSize(), full);
        QCOMPARE(shown->maximumSize(), full);
    } else {
        problems << growthProblems(shown, full, true);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(KestrumWindowFitTest)
#include "kestrum_window_fit_test.moc"
