// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/form1.h"
#include "parabix/windows/parabix_application.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    parabix::setUpParabixApplication(app);
    parabix::Form1 form1;
    form1.show();
    return QApplication::exec();
}
