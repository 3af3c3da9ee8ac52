// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QIcon>

// The programs' icon at both sizes it is drawn in, 16 and 32 pixels.
QIcon appIcon();
