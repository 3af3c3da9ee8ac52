// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/support/system_keys.h"

#include "tests/support/gui_waits.h"

#include <QProcess>
#include <QStringList>
#include <QTest>

namespace {

// Presses a key by running the external xdotool program: the key becomes the name xdotool expects,
// the process runs to its end, and a failure is both reported to Qt Test and returned as false.
const char *xdotoolName(SystemKey key) {
    switch (key) {
    case SystemKey::Menu:
        return "Menu";
    case SystemKey::ShiftF10:
        return "shift+F10";
    case SystemKey::Down:
        return "Down";
    case SystemKey::Return:
        return "Return";
    case SystemKey::Escape:
        return "Escape";
    }
    return "";
}

} // namespace

bool pressSystemKey(SystemKey key) {
    QProcess xdotool;
    // The arguments go as a list, without a shell, so "shift+F10" arrives as one word and xdotool
    // holds Shift while pressing F10.
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("key"), QString::fromLatin1(xdotoolName(key))});
    // xdotool returns once the X server has taken the key events.
    if (!xdotool.waitForFinished(kWaitDeadlineMs) || xdotool.exitStatus() != QProcess::NormalExit ||
        xdotool.exitCode() != 0) {
        QTest::qFail(
            qPrintable(QStringLiteral("xdotool key %1 failed: %2")
                           .arg(QString::fromLatin1(xdotoolName(key)), xdotool.errorString())),
            __FILE__, __LINE__);
        // The caller learns of the failure from this value.
        return false;
    }
    return true;
}
