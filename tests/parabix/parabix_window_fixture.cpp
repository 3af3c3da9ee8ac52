/*
 * Drives one shown Form1 for tests: it finds controls by object name, sends them typed text and
 * clicks, and reads the image and palette colours of the plot surface. The constructor shows the
 * window and makes it active before any input is sent. plot() fills the three boxes and then
 * clicks Command1, after which drawing() gives the surface's image. axesAndLabelsOnly() takes the
 * same path in a window that lasts only for the call.
 */
#include "parabix_window_fixture.h"

#include "application_setup.h"
#include "form1.h"
#include "gui_test_support.h"
#include "plot_surface.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

void setUpParabixApplication() {
    setupApplication(*qApp, QStringLiteral("Parabix"));
}

ParabixWindow::ParabixWindow() : form_(std::make_unique<Form1>()) {
    form_->show();
    makeWindowActive(form_.get());
}

ParabixWindow::~ParabixWindow() = default;

QLineEdit *ParabixWindow::box(const char *name) const {
    return form_->findChild<QLineEdit *>(QLatin1String(name));
}

QPushButton *ParabixWindow::button(const char *name) const {
    return form_->findChild<QPushButton *>(QLatin1String(name));
}

PlotSurface *ParabixWindow::surface() const {
    return form_->findChild<PlotSurface *>(QStringLiteral("Pic"));
}

void ParabixWindow::typeCoefficients(const QString &a, const QString &b, const QString &c) const {
    const std::pair<const char *, const QString &> entries[] = {
        {"Text1", a}, {"Text2", b}, {"Text3", c}};
    for (const auto &[name, text] : entries) {
        retypeText(box(name), text);
    }
}

void ParabixWindow::plot(const QString &a, const QString &b, const QString &c) const {
    typeCoefficients(a, b, c);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
}

void ParabixWindow::clickClear() const {
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
}

QImage ParabixWindow::drawing() const {
    return surface()->image();
}

// contentsRect() leaves out the surface's frame, so the image covers the inner area alone.
QImage ParabixWindow::blankDrawing() const {
    QImage blank(surface()->contentsRect().size(), QImage::Format_RGB32);
    blank.fill(background());
    return blank;
}

QRgb ParabixWindow::ink() const {
    const PlotSurface *pic = surface();
    return pic->palette().color(pic->foregroundRole()).rgb();
}

QRgb ParabixWindow::background() const {
    const PlotSurface *pic = surface();
    return pic->palette().color(pic->backgroundRole()).rgb();
}

QImage axesAndLabelsOnly() {
    const ParabixWindow window;
    // With a = b = 0, y is 100 at every x, far above the −10 … 10 that curveSquares() maps onto
    // the area.
    window.plot(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("100"));
    return window.drawing();
}
