// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/support/frame_edge_checks.h"

#include <QImage>
#include <QTest>

#include <memory>

// Every frame line of the main window's framed controls, edge by edge, as the
// screen first shows the window (run at each scale): none lost where the
// control's edge falls inside a device pixel.
class FrameEdgesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void frameLineIsOnTheScreen_data();
    void frameLineIsOnTheScreen();

private:
    std::unique_ptr<KestrumDriver> driver_;
};

void FrameEdgesTest::initTestCase() {
    kestrum::setUpKestrumApplication(*qApp);
    driver_ = std::make_unique<KestrumDriver>();
}

void FrameEdgesTest::frameLineIsOnTheScreen_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<FrameEdge>("edge");
    for (const char *control : {"List1", "L1", "Text1", "Picture1"}) {
        addFrameEdgeRows(control);
    }
}

void FrameEdgesTest::frameLineIsOnTheScreen() {
    QFETCH(QString, control);
    QFETCH(FrameEdge, edge);
    QWidget *widget = driver_->control(control);
    QVERIFY(widget != nullptr);
    // Nothing in the window is drawn again between the rows (the caret
    // blinks inside Text1's frame): the screen shows the first paint, or
    // where the window scrolls on its screen, the first showing of a control
    // that was out of view.
    const QImage shown = windowOnScreenShowing(widget);
    QVERIFY2(!shown.isNull(), "the window did not reach the screen");
    const QString problem = frameEdgeProblem(shown, widget, edge);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(FrameEdgesTest)
#include "kestrum_frame_edges_test.moc"
