/*
 * Registers a factory that gives PlotSurface widgets the chart role for assistive technology.
 */
#include "plot_surface_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface *plotSurfaceInterface(const QString &className, QObject *object) {
    if (className == QLatin1String("PlotSurface") && object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    }
    // Null leaves objects of other classes to Qt's other factories.
    return nullptr;
}

} // namespace

void installPlotSurfaceAccessibility() {
    // The static initialiser runs once, so repeated calls install one factory.
    static const bool installed = [] {
        QAccessible::installFactory(plotSurfaceInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
