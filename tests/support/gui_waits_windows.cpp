// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The waits and requests of gui_waits.h and gui_test_support.h that need the
// window system, on Qt's windows platform (the X server's are in
// gui_waits.cpp and gui_test_support.cpp).

#include "tests/support/gui_test_support.h"
#include "tests/support/gui_waits.h"
#include "tests/support/native_event_watch.h"

#include <QApplication>
#include <QWidget>

#include <windows.h>

namespace {

HWND handleOf(QWidget *window) {
    return reinterpret_cast<HWND>(window->window()->winId());
}

} // namespace

bool waitForWindowSystem(QWidget *window) {
    static WPARAM serial = 0;
    static const UINT type = RegisterWindowMessageW(L"GUI_TEST_ROUND_TRIP");
    const WPARAM sent = ++serial;
    const NativeEventWatch watch([sent](const QByteArray &eventType, void *message) {
        const auto *msg = static_cast<const MSG *>(message);
        return eventType == "windows_generic_MSG" && msg->message == type && msg->wParam == sent;
    });
    // Posted messages come out of the thread's queue in the order they went
    // in, after what the window system queued before; Wine's X driver turns
    // the X events it has read into messages on the way.
    if (PostMessageW(handleOf(window), type, sent, 0) == 0) {
        failWait(QStringLiteral("a message to be posted to ") + window->window()->objectName());
        return false;
    }
    if (!waitUntil([&watch] { return watch.arrived(); },
                   QStringLiteral("the window system to deliver a message posted to ") +
                       window->window()->objectName())) {
        return false;
    }
    // What Qt took in before the message and has still to deliver.
    QCoreApplication::processEvents();
    return true;
}

void sendCloseFromTitleBar(QWidget *window) {
    // What the close button of the title bar sends; the window's default
    // handling of it sends WM_CLOSE.
    PostMessageW(handleOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
}
