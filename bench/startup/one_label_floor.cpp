// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The start-up floor: the least a Qt Widgets program does before its first
// window is mapped, one QLabel shown.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("哥德巴赫猜想"));
    label.show();
    return QApplication::exec();
}
