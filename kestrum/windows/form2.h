// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "kestrum/windows/secondary_window.h"

#include <memory>

namespace kestrum {

namespace Ui {
class Form2;
}

// The About window: a short history of the conjecture in an editable box.
class Form2 : public SecondaryWindow {
    Q_OBJECT
public:
    // mainWindow is shown again when the user goes back; it is not the parent.
    explicit Form2(QWidget *mainWindow);
    ~Form2() override;

private:
    void Command1_Click();

    std::unique_ptr<Ui::Form2> ui;
};

} // namespace kestrum
