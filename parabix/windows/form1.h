// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QWidget>

#include <memory>

namespace parabix {

namespace Ui {
class Form1;
}
class DrawingMenu;

// The plot window, the whole of Parabix: three coefficient boxes, the drawing
// surface `Pic`, "函数图象" to plot and "清屏" to clear.
class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1();
    ~Form1() override;

private:
    // Click of Command1: axes, their labels and the curve, over what is there.
    void PlotQuadratic();
    // Click of Command2: wipes the surface.
    void Command2_Click();

    std::unique_ptr<Ui::Form1> ui;
    // The drawing's context menu, owned by the surface.
    DrawingMenu *menu_ = nullptr;
};

} // namespace parabix
