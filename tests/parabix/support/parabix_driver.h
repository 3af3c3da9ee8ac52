// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace parabix {
class Form1;
class PlotSurface;
} // namespace parabix
class QLineEdit;
class QPushButton;
class QWidget;

// One Parabix window, shown and active, with its controls found by name the
// way a user finds them: by what they are.
class ParabixDriver {
public:
    ParabixDriver();
    ~ParabixDriver();

    [[nodiscard]] parabix::Form1 &form() const { return *form_; }
    // Any control of the window by its name; nullptr if there is none.
    [[nodiscard]] QWidget *control(const char *name) const;
    [[nodiscard]] QLineEdit *box(const char *name) const;
    [[nodiscard]] QPushButton *button(const char *name) const;
    [[nodiscard]] parabix::PlotSurface *surface() const;

    // Clicks into each box in turn and types its text over what was there.
    void typeCoefficients(const QString &a, const QString &b, const QString &c) const;
    // Types the coefficients and clicks "函数图象".
    void plot(const QString &a, const QString &b, const QString &c) const;
    void clickClear() const;

    // The surface's drawing as it stands.
    [[nodiscard]] QImage drawing() const;
    // What the window system shows of the drawing area: the device pixels of
    // the window's picture from the first one whose centre lies in the area,
    // as many as the drawing has.
    [[nodiscard]] QImage drawingOnScreen() const;
    // A drawing area of the surface's size in its background colour alone.
    [[nodiscard]] QImage blankDrawing() const;
    // The colours of the surface: lines, points and text, and what clearing
    // leaves.
    [[nodiscard]] QRgb ink() const;
    [[nodiscard]] QRgb background() const;

private:
    std::unique_ptr<parabix::Form1> form_;
};

// The drawing of axes and labels alone, made in a window of its own:
// c = 100 puts the curve off the area.
QImage axesAndLabelsOnly();
