// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/parabix_application.h"

#include "common/startup/application_setup.h"
#include "parabix/windows/plot_surface_accessible.h"

#include <QApplication>

namespace parabix {

void setUpParabixApplication(QApplication &app) {
    setUpApplication(app, QStringLiteral("Parabix"));
    // The window names no face: its labels and buttons in the platform's
    // Chinese interface face.
    useChineseInterfaceFace();
    // Screen readers see the drawing as a chart.
    installPlotSurfaceAccessibility();
}

} // namespace parabix
