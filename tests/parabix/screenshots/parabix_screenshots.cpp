// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Pictures of Parabix's window, as a user sees it: at start, with the curve
// of y = x² − 4, with the focus on the drawing surface, and with a number
// followed by an emoji in a box. At 200 % scaling (QT_SCALE_FACTOR=2) the
// names end in _200_percent.

#include "parabix/windows/form1.h"
#include "parabix/windows/parabix_application.h"
#include "tests/parabix/support/parabix_driver.h"
#include "tests/support/save_picture.h"

#include <QApplication>
#include <QTest>

class ParabixScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { parabix::setUpParabixApplication(*qApp); }
    void window_data();
    void window();
};

void ParabixScreenshots::window_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("coefficients");
    QTest::addColumn<int>("tabsAfterwards");
    const QStringList none;
    // clang-format off
    QTest::newRow("start") << QStringLiteral("parabix_form1_start") << none << 0;
    QTest::newRow("y = x² - 4") << QStringLiteral("parabix_form1") << QStringList{"1", "0", "-4"} << 0;
    // Three presses of Tab from the first box lead to the surface.
    QTest::newRow("surface focused") << QStringLiteral("parabix_form1_surface_focus") << none << 3;
    QTest::newRow("number then emoji") << QStringLiteral("parabix_hostile_entry") << QStringList{"", "", "7😀"} << 0;
    // clang-format on
}

void ParabixScreenshots::window() {
    QFETCH(QString, picture);
    QFETCH(QStringList, coefficients);
    QFETCH(int, tabsAfterwards);
    const ParabixDriver window;
    if (!coefficients.isEmpty()) {
        window.plot(coefficients[0], coefficients[1], coefficients[2]);
    }
    for (int step = 0; step < tabsAfterwards; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    savePicture(&window.form(), picture);
}

QTEST_MAIN(ParabixScreenshots)
#include "parabix_screenshots.moc"
