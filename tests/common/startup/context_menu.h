// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QStringList>

class QWidget;

// Right-clicks `widget` (which must be shown) and returns the texts of the
// context menu that opens, without their access-key marks and shortcuts; the
// menu is closed again. Empty when the widget opens no menu.
QStringList contextMenuTexts(QWidget *widget);

// The context menu texts of a shown one-line entry box holding some text.
QStringList lineEditContextMenuTexts();
