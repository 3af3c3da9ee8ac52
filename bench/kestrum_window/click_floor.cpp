// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "bench/kestrum_window/click_floor.h"

#include <QVBoxLayout>

// Shows a button above a label; each click writes a raised count there.
ClickFloorWindow::ClickFloorWindow()
    : button_(QStringLiteral("验证1")), label_(QStringLiteral("0")) {
    auto *layout = new QVBoxLayout(this);
    // Both become the window's children, but as members they are destroyed before its QWidget base
    // would delete them.
    layout->addWidget(&button_);
    layout->addWidget(&label_);
    connect(&button_, &QPushButton::clicked, this,
            [this] { label_.setText(QString::number(++clicks_)); });
    show();
}
