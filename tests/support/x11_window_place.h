// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

// Where the X server has the window's client area now, from the screen's top
// left, and its size: its own answer, whatever Qt supposes.
QRect x11ClientGeometry(QWidget *window);

// The place that the window asks a window manager to give it (the position
// of WM_NORMAL_HINTS, set by the program or the user); nothing when it leaves
// the place to the window manager.
std::optional<QPoint> x11RequestedPlace(QWidget *window);
