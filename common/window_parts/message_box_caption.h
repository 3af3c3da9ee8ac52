// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QMessageBox>

class QString;
class QWidget;

// The client width a window manager needs to show `caption` whole in a title
// bar: the caption in the title bar's font, made bold as most window managers
// draw it, centred between room for a window icon and three title-bar
// buttons on each side.
int widthForCaption(const QString &caption);

// Widens the box to at least widthForCaption() of its title. Its text,
// buttons and icon stay as they are, and so does its height.
void makeRoomForCaption(QMessageBox &box);

// Tells the user `text` in a message box over `parent` with `caption` (shown
// whole: makeRoomForCaption), the `icon` and one "确定" button; returns once
// the box is closed.
void showMessage(QWidget *parent, const QString &caption, const QString &text,
                 QMessageBox::Icon icon = QMessageBox::NoIcon);
