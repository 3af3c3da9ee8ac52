// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/curve_text.h"

#include <QTest>

#include <limits>

// How a plotted curve is named to the user: its formula, as the drawing's
// description reads it out, and the default name of its saved picture.
class CurveTextTest : public QObject {
    Q_OBJECT

private slots:
    void formulaAndName_data();
    void formulaAndName();
};

// The two expected texts follow different rules: the formula drops zero terms and a factor of 1
// and writes the minus sign U+2212, while the name keeps all three coefficients with an ASCII
// hyphen.
void CurveTextTest::formulaAndName_data() {
    // The columns are float, so a row's literals are rounded before use: 16777217 has no float of
    // its own and becomes 16777216, the digits expected below.
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("c");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("name");
    QTest::newRow("1 0 -4") << 1.0F << 0.0F << -4.0F << QStringLiteral("y = x² − 4")
                            << QStringLiteral("二次函数图象 a=1 b=0 c=-4");
    QTest::newRow("0.3 -1.7 2.5") << 0.3F << -1.7F << 2.5F
                                  << QStringLiteral("y = 0.3x² − 1.7x + 2.5")
                                  << QStringLiteral("二次函数图象 a=0.3 b=-1.7 c=2.5");
    // A leading minus sits tight against its term; between terms the sign stands with a space on
    // both sides.
    QTest::newRow("-1 1 0") << -1.0F << 1.0F << 0.0F << QStringLiteral("y = −x² + x")
                            << QStringLiteral("二次函数图象 a=-1 b=1 c=0");
    QTest::newRow("0 -1 -1") << 0.0F << -1.0F << -1.0F << QStringLiteral("y = −x − 1")
                             << QStringLiteral("二次函数图象 a=0 b=-1 c=-1");
    // With every term dropped the formula still needs a right-hand side, and b = -0 must not show
    // its sign in the name.
    QTest::newRow("all zero, one of them -0") << 0.0F << -0.0F << 0.0F << QStringLiteral("y = 0")
                                              << QStringLiteral("二次函数图象 a=0 b=0 c=0");
    QTest::newRow("a constant") << 0.0F << 0.0F << 7.0F << QStringLiteral("y = 7")
                                << QStringLiteral("二次函数图象 a=0 b=0 c=7");
    // The float the plot read, not the text typed: 0.1 is 0.100000001.
    QTest::newRow("a float's shortest text")
        << 16777217.0F << 0.1F << 1e-7F << QStringLiteral("y = 16777216x² + 0.1x + 1e-07")
        << QStringLiteral("二次函数图象 a=16777216 b=0.1 c=1e-07");
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 0.0F << 0.0F
                              << QStringLiteral("y = infx²")
                              << QStringLiteral("二次函数图象 a=inf b=0 c=0");
}

// Runs once for each data row; the names and types fetched must match the columns added there.
void CurveTextTest::formulaAndName() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, c);
    QFETCH(QString, formula);
    QFETCH(QString, name);
    QCOMPARE(parabix::curveFormula({a, b, c}), formula);
    // Not reached for a row whose formula already failed, because QCOMPARE returns from the
    // function.
    QCOMPARE(parabix::pictureName({a, b, c}), name);
}

QTEST_GUILESS_MAIN(CurveTextTest)
#include "parabix_curve_text_test.moc"
