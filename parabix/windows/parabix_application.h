// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

class QApplication;

namespace parabix {

// Everything Parabix sets on the application before its window: the shared
// start-up of both programs under Parabix's name and the drawing's accessible
// interface. Called by main() and by the GUI tests, so both see the same
// window.
void setUpParabixApplication(QApplication &app);

} // namespace parabix
