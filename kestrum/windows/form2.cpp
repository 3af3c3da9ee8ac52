// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/form2.h"
#include "common/screen_fit/screen_fit.h"
#include "kestrum/windows/fractional_font_sizes.h"
#include "kestrum/windows/help_about_texts.h"
#include "ui_form2.h"

#include <QPushButton>

namespace kestrum {

// Builds the window from its form, shows the about text in it and lets its button lead back to the
// main window.
Form2::Form2(QWidget *mainWindow) : SecondaryWindow(mainWindow), ui(std::make_unique<Ui::Form2>()) {
    ui->setupUi(this);
    applyFractionalPointSizes(this);
    ui->Text1->setPlainText(aboutText());
    connect(ui->Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    fitWindowToScreen(this, WindowGrowth::UpToFullSize);
}

// Defined here because deleting Ui::Form2 needs the complete type from ui_form2.h.
Form2::~Form2() = default;

void Form2::Command1_Click() {
    returnToMainWindow();
}

} // namespace kestrum
