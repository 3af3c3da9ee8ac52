// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "common/window_parts/message_box_caption.h"

#include <QString>

namespace kestrum {

// Tells the user `text` in Kestrum's message box over `parent`: no icon,
// "哥德巴赫猜想" as its caption (the program's subject, in the words of its
// window), one "确定" button; returns once the box is closed.
inline void showProgramMessage(QWidget *parent, const QString &text) {
    showMessage(parent, QStringLiteral("哥德巴赫猜想"), text);
}

} // namespace kestrum
