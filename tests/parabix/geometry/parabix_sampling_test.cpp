// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/geometry/quadratic_samples.h"

#include "tests/support/exact_float.h"

#include <QTest>

#include <cstddef>
#include <limits>
#include <vector>

// The points of a plot, checked to the last bit: how x accumulates, the
// grouping of y, and what becomes of values beyond float's range.
class QuadraticSamplesTest : public QObject {
    Q_OBJECT

private slots:
    void setsTwoThousandAndOnePointsFromMinusTenToTen();
    void pointsAreExactlyThoseOfTheSteps_data();
    void pointsAreExactlyThoseOfTheSteps();
};

void QuadraticSamplesTest::setsTwoThousandAndOnePointsFromMinusTenToTen() {
    const std::vector<PlotPoint> points = sampleQuadratic(1.0f, 0.0f, -4.0f);
    QCOMPARE(points.size(), std::size_t{2001});
    COMPARE_EXACT(points.front().x, -10.0f);
    // The last x, 9.999999999999662, is 10 once it is a float.
    COMPARE_EXACT(points.back().x, 10.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        QVERIFY(points[i].x > points[i - 1].x);
    }
}

void QuadraticSamplesTest::pointsAreExactlyThoseOfTheSteps_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("c");
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");

    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();

    // clang-format off
    QTest::newRow("first point at x = -10 exactly") << 1.0f << 0.0f << -4.0f << 0 << -10.0f << 96.0f;
    // −10 + 1000 · 0.01 would be 0; the sum of a thousand steps is not.
    QTest::newRow("x accumulates: the middle point is not 0") << 1.0f << 0.0f << -4.0f << 1000 << -0x1.7c4ep-43f << -4.0f;
    QTest::newRow("last point at x = 10 as float") << 1.0f << 0.0f << -4.0f << 2000 << 10.0f << 96.0f;
    // x = 1.9999999999998326 here. Other groupings give other floats:
    // (a·x)·x + (b·x + c) gives -0x1.404p-42, a·(x·x) + b·x + c gives
    // -0x1.408p-42, and the same steps in float give 0.
    QTest::newRow("y grouped ((a·x)·x + b·x) + c, in double") << 0.3f << 0.5f << -2.2f << 1200 << 2.0f << -0x1.4p-42f;
    // x = 4.4999999999997797; (a·x)·x + (b·x + c) gives -0x1.8bffeep-22.
    QTest::newRow("y grouped, a second case") << 0.2f << -2.9f << 9.0f << 1450 << 4.5f << -0x1.8bfffp-22f;
    QTest::newRow("y beyond float's range is infinity") << 3e38f << 0.0f << 0.0f << 0 << -10.0f << inf;
    QTest::newRow("infinite coefficient") << -inf << 0.0f << 0.0f << 0 << -10.0f << -inf;
    QTest::newRow("opposite infinities give NaN") << inf << inf << 0.0f << 0 << -10.0f << nan;
    // clang-format on
}

void QuadraticSamplesTest::pointsAreExactlyThoseOfTheSteps() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, c);
    QFETCH(int, index);
    QFETCH(float, x);
    QFETCH(float, y);
    const PlotPoint point = sampleQuadratic(a, b, c).at(static_cast<std::size_t>(index));
    COMPARE_EXACT(point.x, x);
    COMPARE_EXACT(point.y, y);
}

QTEST_GUILESS_MAIN(QuadraticSamplesTest)
#include "parabix_sampling_test.moc"
