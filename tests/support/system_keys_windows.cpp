// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// pressSystemKey on Windows (system_keys.cpp is the X server's).

#include "tests/support/system_keys.h"

#include <QString>
#include <QTest>

#include <windows.h>

#include <vector>

namespace {

// Builds key-down and key-up events and hands them to SendInput in one call, which keeps them in
// order with no other input between them. The number of events it accepted decides the result.
INPUT keyInput(WORD virtualKey, bool up) {
    // Zeroing leaves the time stamp at 0, so the system supplies its own.
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

} // namespace

bool pressSystemKey(SystemKey key) {
    std::vector<INPUT> inputs;
    switch (key) {
    case SystemKey::Menu:
        inputs = {keyInput(VK_APPS, false), keyInput(VK_APPS, true)};
        break;
    case SystemKey::ShiftF10:
        // Shift goes down first and up last, so both F10 events happen while it is held and it
        // does not stay pressed.
        inputs = {keyInput(VK_SHIFT, false), keyInput(VK_F10, false), keyInput(VK_F10, true),
                  keyInput(VK_SHIFT, true)};
        break;
    case SystemKey::Down:
        inputs = {keyInput(VK_DOWN, false), keyInput(VK_DOWN, true)};
        break;
    case SystemKey::Return:
        inputs = {keyInput(VK_RETURN, false), keyInput(VK_RETURN, true)};
        break;
    case SystemKey::Escape:
        inputs = {keyInput(VK_ESCAPE, false), keyInput(VK_ESCAPE, true)};
        break;
    }
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // A partial send fails too: 3 of the 4 events for ShiftF10 gives false.
    if (sent != inputs.size()) {
        QTest::qFail(
            qPrintable(
                QStringLiteral("SendInput sent %1 of %2 key events").arg(sent).arg(inputs.size())),
            __FILE__, __LINE__);
        return false;
    }
    return true;
}
