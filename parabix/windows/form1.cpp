// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/form1.h"
#include "common/number_reading/text_to_number.h"
#include "common/screen_fit/screen_fit.h"
#include "parabix/windows/drawing_menu.h"
#include "ui_form1.h"

#include <QLineEdit>
#include <QPushButton>

namespace parabix {

namespace {

float coefficient(const QLineEdit *box) {
    // Narrowed to float here, once, so the surface and the menu work with the same rounded value.
    return static_cast<float>(TextToNumber(box->text().toStdString()));
}

} // namespace

Form1::Form1() : ui(std::make_unique<Ui::Form1>()) {
    // Creates the widgets that all the lines below reach through ui, so it has to come first.
    ui->setupUi(this);
    connect(ui->Command1, &QPushButton::clicked, this, &Form1::PlotQuadratic);
    connect(ui->Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    menu_ = new DrawingMenu(ui->Pic);
    ui->Text1->setFocus();
    fitWindowToScreen(this, WindowGrowth::Unlimited);
}

// Defined here because destroying the unique_ptr needs the complete Ui::Form1, which the header
// only declares.
Form1::~Form1() = default;

void Form1::PlotQuadratic() {
    PlotSurface &pic = *ui->Pic;
    // The scale comes first, as everything after it is placed by it. Top is 10 and bottom −10, so
    // y grows upwards.
    pic.setScale(-10.0, 10.0, 10.0, -10.0);
    pic.drawAxes();
    // In user coordinates like the curve; printText starts at the position set last.
    pic.setTextPosition(9.5, 0.5);
    pic.printText(QStringLiteral("X"));
    pic.setTextPosition(0.2, 9.5);
    pic.printText(QStringLiteral("Y"));

    const float a = coefficient(ui->Text1);
    const float b = coefficient(ui->Text2);
    const float c = coefficient(ui->Text3);
    pic.setQuadraticPoints(a, b, c);
    menu_->curvePlotted(Curve{a, b, c});
}

void Form1::Command2_Click() {
    // Surface and menu are emptied together; otherwise the description would still list curves
    // that are gone.
    ui->Pic->clear();
    menu_->drawingCleared();
}

} // namespace parabix
