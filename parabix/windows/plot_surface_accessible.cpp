// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/plot_surface_accessible.h"

#include "parabix/windows/plot_surface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace parabix {

namespace {

// Qt offers a factory objects of other classes too; returning null for those leaves them to other
// factories or Qt's own interfaces.
QAccessibleInterface *plotSurfaceInterface(const QString & /*className*/, QObject *object) {
    if (auto *surface = qobject_cast<PlotSurface *>(object)) {
        return new QAccessibleWidget(surface, QAccessible::Chart);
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
