// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "kestrum/windows/secondary_window.h"

#include <memory>

namespace kestrum {

namespace Ui {
class Form3;
}

// The Help window: the usage steps in an editable box. It opens at a stored
// position near the screen's top left, kept low enough for its title bar.
class Form3 : public SecondaryWindow {
    Q_OBJECT
public:
    // mainWindow is shown again when the user goes back; it is not the parent.
    explicit Form3(QWidget *mainWindow);
    ~Form3() override;

protected:
    bool event(QEvent *event) override;

private:
    void Command1_Click();
    void placeAtStoredPosition();

    std::unique_ptr<Ui::Form3> ui;
    // Set once the window has been placed knowing its frame, or for the last
    // time without knowing it; from then on the user alone moves it.
    bool placementFinal_ = false;
    bool shownBefore_ = false;
};

} // namespace kestrum
