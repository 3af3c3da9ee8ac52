#include "parabix_application.h"

#include "application_setup.h"

#include <QApplication>

void setUpParabixApplication(QApplication &app) {
    setUpApplication(app, QStringLiteral("Parabix"));
}
