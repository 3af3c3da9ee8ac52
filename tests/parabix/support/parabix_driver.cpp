// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/parabix/support/parabix_driver.h"

#include "parabix/windows/form1.h"
#include "parabix/windows/plot_surface.h"
#include "tests/support/gui_test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

// Shown first, then made active, so that later clicks and keys go to a window that is already up.
ParabixDriver::ParabixDriver() : form_(std::make_unique<parabix::Form1>()) {
    form_->show();
    makeWindowActive(form_.get());
}

// Defaulted here, where form1.h is included: the header only forward-declares Form1, and
// unique_ptr needs the complete type to delete it.
ParabixDriver::~ParabixDriver() = default;

QWidget *ParabixDriver::control(const char *name) const {
    return form_->findChild<QWidget *>(QLatin1String(name));
}

// findChild() matches type and name together, so a name that belongs to another kind of control
// gives nullptr here though control() finds it.
QLineEdit *ParabixDriver::box(const char *name) const {
    return form_->findChild<QLineEdit *>(QLatin1String(name));
}

QPushButton *ParabixDriver::button(const char *name) const {
    return form_->findChild<QPushButton *>(QLatin1String(name));
}

parabix::PlotSurface *ParabixDriver::surface() const {
    return form_->findChild<parabix::PlotSurface *>(QStringLiteral("Pic"));
}

void ParabixDriver::typeCoefficients(const QString &a, const QString &b, const QString &c) const {
    // The pairs refer to the caller's strings without copying them, which is enough as they are
    // used only within this call.
    const std::pair<const char *, const QString &> entries[] = {
        {"Text1", a}, {"Text2", b}, {"Text3", c}};
    for (const auto &[name, text] : entries) {
        retypeText(box(name), text);
    }
}

void ParabixDriver::plot(const QString &a, const QString &b, const QString &c) const {
    typeCoefficients(a, b, c);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
}

void ParabixDriver::clickClear() const {
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
}

QImage ParabixDriver::drawing() const {
    return surface()->image();
}

// contentsRect() is in the surface's own coordinates, so its corner is mapped to the form's. The
// size asked for is that of drawing(), to allow a comparison pixel by pixel.
QImage ParabixDriver::drawingOnScreen() const {
    const parabix::PlotSurface *pic = surface();
    const QRect contents = pic->contentsRect();
    QImage area = shownOnScreen(form_.get(),
                                QRect(pic->mapTo(form_.get(), contents.topLeft()), contents.size()),
                                drawing().size());
    // Setting the ratio relabels the image and changes no pixel.
    area.setDevicePixelRatio(form_->devicePixelRatioF());
    return area;
}

QImage ParabixDriver::blankDrawing() const {
    QImage blank(surface()->contentsRect().size(), QImage::Format_RGB32);
    blank.fill(background());
    return blank;
}

// The role comes from the surface itself, so the colour follows a change of its role or palette.
QRgb ParabixDriver::ink() const {
    const parabix::PlotSurface *pic = surface();
    return pic->palette().color(pic->foregroundRole()).rgb();
}

QRgb ParabixDriver::background() const {
    const parabix::PlotSurface *pic = surface();
    return pic->palette().color(pic->backgroundRole()).rgb();
}

QImage axesAndLabelsOnly() {
    const ParabixDriver window;
    // y = 100 everywhere: by the mapping in curveSquares() the row is (10 − 100) / 20 · (height −
    // 1), or −900 for height 201, well above the top.
    window.plot(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("100"));
    return window.drawing();
}
