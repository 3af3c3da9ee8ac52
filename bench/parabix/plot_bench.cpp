// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// What a press of "函数图象" costs, and what a repaint of the surface costs
// after one curve and after 200 piled-up curves. Runs without a display:
// QT_QPA_PLATFORM defaults to offscreen here.

#include "parabix/geometry/quadratic_samples.h"
#include "parabix/windows/form1.h"
#include "parabix/windows/plot_surface.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A shown plot window with the coefficients of y = x² − 4 in its boxes.
std::unique_ptr<parabix::Form1> plotWindow() {
    auto form = std::make_unique<parabix::Form1>();
    form->show();
    form->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("1"));
    form->findChild<QLineEdit *>(QStringLiteral("Text3"))->setText(QStringLiteral("-4"));
    QApplication::processEvents();
    return form;
}

QPushButton *plotButton(const parabix::Form1 &form) {
    return form.findChild<QPushButton *>(QStringLiteral("Command1"));
}

// The 2001 points alone.
void sampling(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(sampleQuadratic(1.0f, 0.0f, -4.0f));
    }
}
BENCHMARK(sampling)->Unit(benchmark::kMicrosecond);

// The handler of one press: reading the boxes, axes, labels and 2001 points
// drawn into the surface's image.
void press(benchmark::State &state) {
    const auto form = plotWindow();
    QPushButton *button = plotButton(*form);
    for (auto _ : state) {
        button->click();
    }
}
BENCHMARK(press)->Unit(benchmark::kMicrosecond);

// The anchor of a press: a raw QPainter loop drawing the same 2001 points,
// mapped to the surface's device pixels, into a QImage of the surface's size
// at the screen's resolution, each as a dot of one logical pixel (two device
// pixels square at 200 %), as the surface draws them.
void rawPainterLoop(benchmark::State &state) {
    const auto form = plotWindow();
    auto *pic = form->findChild<parabix::PlotSurface *>(QStringLiteral("Pic"));
    const qreal ratio = pic->devicePixelRatioF();
    QImage image(pic->contentsRect().size() * ratio, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double width = image.width() - 1.0;
    const double height = image.height() - 1.0;
    const int dot = std::max(1, qRound(ratio));
    std::vector<QPoint> pixels;
    for (auto _ : state) {
        pixels.clear();
        for (const PlotPoint point : sampleQuadratic(1.0F, 0.0F, -4.0F)) {
            pixels.emplace_back(qRound((point.x + 10.0) / 20.0 * width),
                                qRound((10.0 - point.y) / 20.0 * height));
        }
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, dot, Qt::SolidLine, Qt::SquareCap));
        painter.drawPoints(pixels.data(), static_cast<int>(pixels.size()));
    }
}
BENCHMARK(rawPainterLoop)->Unit(benchmark::kMicrosecond);

// One press and the repaint of the window that it asks for.
void pressAndRepaint(benchmark::State &state) {
    const auto form = plotWindow();
    QPushButton *button = plotButton(*form);
    for (auto _ : state) {
        button->click();
        QApplication::processEvents();
    }
}
BENCHMARK(pressAndRepaint)->Unit(benchmark::kMicrosecond);

// Painting the surface, after as many presses (each a different curve) as the
// argument says.
void repaintAfterCurves(benchmark::State &state) {
    const auto form = plotWindow();
    auto *a = form->findChild<QLineEdit *>(QStringLiteral("Text1"));
    for (int curve = 0; curve < state.range(0); ++curve) {
        a->setText(QString::number(0.05 * (curve + 1)));
        plotButton(*form)->click();
    }
    auto *pic = form->findChild<parabix::PlotSurface *>(QStringLiteral("Pic"));
    // A target at the screen's resolution, as the window's backing store is.
    const qreal ratio = pic->devicePixelRatioF();
    QImage target(pic->size() * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        pic->render(&target);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(repaintAfterCurves)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
