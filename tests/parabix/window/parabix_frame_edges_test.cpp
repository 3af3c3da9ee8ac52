// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/parabix_application.h"
#include "tests/parabix/support/parabix_driver.h"
#include "tests/support/frame_edge_checks.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <memory>

// The drawing's frame lines, edge by edge, as the screen first shows the
// window (run at each scale), blank and with a curve drawn.
class FrameEdgesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void frameLineIsOnTheScreen_data();
    void frameLineIsOnTheScreen();
    void frameLineIsOnTheScreenOverACurve_data();
    void frameLineIsOnTheScreenOverACurve();

private:
    std::unique_ptr<ParabixDriver> driver_;
};

void FrameEdgesTest::initTestCase() {
    parabix::setUpParabixApplication(*qApp);
    driver_ = std::make_unique<ParabixDriver>();
}

void FrameEdgesTest::frameLineIsOnTheScreen_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<FrameEdge>("edge");
    addFrameEdgeRows("Pic");
}

void FrameEdgesTest::frameLineIsOnTheScreen() {
    QFETCH(QString, control);
    QFETCH(FrameEdge, edge);
    QWidget *widget = driver_->control(qPrintable(control));
    QVERIFY(widget != nullptr);
    const QImage shown = windowOnScreenShowing(widget);
    QVERIFY2(!shown.isNull(), "the window did not reach the screen");
    const QString problem = frameEdgeProblem(shown, widget, edge);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void FrameEdgesTest::frameLineIsOnTheScreenOverACurve_data() {
    frameLineIsOnTheScreen_data();
}

void FrameEdgesTest::frameLineIsOnTheScreenOverACurve() {
    // The axes and y = x run through every edge's middle.
    if (QTest::currentDataTag() == QLatin1String("Pic top")) {
        driver_->plot(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"));
    }
    frameLineIsOnTheScreen();
}

QTEST_MAIN(FrameEdgesTest)
#include "parabix_frame_edges_test.moc"
