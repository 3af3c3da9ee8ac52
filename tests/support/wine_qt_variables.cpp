// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Wine hands no environment variable whose name starts with QT_ on to a
// Windows program. The Windows build's ctest runs therefore give Qt's
// variables with the prefix GUI_TEST_SET_ (GUI_TEST_SET_QT_SCALE_FACTOR=2),
// and this sets them under their own names before the test's QApplication
// reads them.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QtGlobal>

namespace {

void setQtVariablesPassedThroughWine() {
    const QString prefix = QStringLiteral("GUI_TEST_SET_");
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList names = environment.keys();
    for (const QString &name : names) {
        if (name.startsWith(prefix)) {
            qputenv(name.mid(prefix.size()).toLocal8Bit().constData(),
                    environment.value(name).toLocal8Bit());
        }
    }
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(setQtVariablesPassedThroughWine)
