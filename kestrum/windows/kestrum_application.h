// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

class QApplication;

namespace kestrum {

// Everything Kestrum sets on the application before its first window: the
// shared start-up of both programs, Kestrum's default window font and the
// results list's accessible interface.
// Called by main() and by the GUI tests, so both see the same windows.
void setUpKestrumApplication(QApplication &app);

} // namespace kestrum
