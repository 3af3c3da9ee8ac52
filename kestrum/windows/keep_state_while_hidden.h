// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

class QWidget;

namespace kestrum {

// Makes a top-level window that the program hides and shows again come back
// as the user left it: the keyboard focus on the control that had it when the
// window was hidden, and the window at the place and size it had then (where
// the user may have moved or resized it). The first showing is left to the
// window's own placement. Call it once, before the window is first shown.
void keepStateWhileHidden(QWidget *window);

} // namespace kestrum
