// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/startup/app_icon.h"

#include <QSize>
#include <QString>

QIcon appIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/app-icon-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/app-icon-32.png"), QSize(32, 32));
    return icon;
}
