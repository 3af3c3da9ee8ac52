// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/kestrum_application.h"

#include "common/startup/application_setup.h"
#include "kestrum/results/results_view_accessibility.h"

#include <QApplication>
#include <QFont>

namespace kestrum {

void setUpKestrumApplication(QApplication &app) {
    setUpApplication(app, QStringLiteral("Kestrum"));
    // The windows' default font: a Song face, small enough for the help text.
    QApplication::setFont(QFont(QStringLiteral("宋体"), 9));
    // Screen readers see the results list's rows as a list's.
    installResultsViewAccessibility();
}

} // namespace kestrum
