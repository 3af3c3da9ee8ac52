// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "tests/support/gui_test_support.h"

#include <QImage>
#include <QTest>
#include <QWidget>

// Saves the window's picture as <name>.png, or <name>_<percent>_percent.png
// when the window is drawn at another scale (<name>_150_percent.png at 1.5
// device pixels a pixel), and checks that the file holds it whole.
inline void savePicture(QWidget *window, const QString &name) {
    const qreal ratio = window->devicePixelRatio();
    const QString suffix =
        ratio == 1.0 ? QString() : QStringLiteral("_%1_percent").arg(qRound(ratio * 100));
    const QString path = saveScreenshot(window, name + suffix);
    const QImage saved(path);
    QVERIFY2(!saved.isNull(), qPrintable(path));
    QCOMPARE(saved.size(), window->size() * ratio);
}
