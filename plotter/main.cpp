/*
 * Sets up the Qt application, shows a Form1 and runs the event loop.
 */
#include "form1.h"
#include "parabix_application.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    setUpParabixApplication(app);
    Form1 form1;
    form1.show();
    return QApplication::exec();
}
