// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/form1.h"
#include "kestrum/windows/kestrum_application.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    kestrum::setUpKestrumApplication(app);
    kestrum::Form1 form1;
    form1.Form_Load();
    return QApplication::exec();
}
