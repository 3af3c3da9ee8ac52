// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/plot_surface_accessible.h"

#include "parabix/windows/form1.h"
#include "parabix/windows/plot_surface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace parabix {

namespace {

QAccessibleInterface *plotSurfaceInterface(const QString & /*className*/, QObject *object) {
    if (auto *surface = qobject_cast<PlotSurface *>(object)) {
        return new QAccessibleWidget(surface, QAccessible::Chart);
    }
    // The window is a plain widget, which Qt would expose as a client
    // area (AT-SPI's "filler"), not as the program's window.
    if (auto *form = qobject_cast<Form1 *>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void installPlotSurfaceAccessibility() {
    // A function-local static is initialised only once, so repeated calls register the factory a
    // single time.
    static const bool installed = [] {
        QAccessible::installFactory(plotSurfaceInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace parabix
