// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The click floor: a bare Qt window whose button changes a label, the least
// any program does between a click and its drawn answer.
class ClickFloorWindow : public QWidget {
public:
    ClickFloorWindow();
    [[nodiscard]] QPushButton *button() { return &button_; }
    [[nodiscard]] QWidget *answer() { return &label_; }

private:
    QPushButton button_;
    QLabel label_;
    int clicks_ = 0;
};
