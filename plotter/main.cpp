#include "application_setup.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    setupApplication(app, QStringLiteral("Parabix"));
    Form1 form1;
    form1.show();
    return QApplication::exec();
}
