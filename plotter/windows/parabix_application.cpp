/*
 * Hands the given application to the shared setup under the text Parabix.
 */
#include "parabix_application.h"

#include "application_setup.h"

#include <QApplication>

namespace parabix {

void setUpParabixApplication(QApplication &app) {
    setUpApplication(app, QStringLiteral("Parabix"));
}

} // namespace parabix
