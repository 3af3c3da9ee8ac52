// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/support/gui_waits.h"

#include "tests/support/native_event_watch.h"
#ifndef Q_OS_WIN
#include "tests/support/x11_client_message.h"
#endif

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifndef Q_OS_WIN
#include <xcb/xcb.h>
#endif

#include <optional>

namespace {

// Waits for a condition under one common deadline and turns a wait in vain into a failed test with
// a telling message. Waits for a state go through waitUntilDescribed; runWhilePolling has its own
// timer because its action may block in a nested event loop. Both end in failWait, which closes
// open popups and modal widgets so that blocked code returns. The note kept here adds the random
// seed to those messages, and a step is recorded only once a seed has been noted.
struct RandomRunNote {
    QString variable;
    std::uint32_t seed = 0;
    std::optional<int> step;
};

std::optional<RandomRunNote> &randomRunUnderWay() {
    static std::optional<RandomRunNote> note;
    return note;
}

// Adds only the parts that are set: a message box named "ask" with title "Save" and text "Sure?"
// gives QMessageBox ask "Save" saying "Sure?".
QString describeWidget(const QWidget *widget) {
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty()) {
        text += QLatin1Char(' ') + widget->objectName();
    }
    if (!widget->windowTitle().isEmpty()) {
        text += QStringLiteral(" \"%1\"").arg(widget->windowTitle());
    }
    if (const auto *box = qobject_cast<const QMessageBox *>(widget)) {
        text += QStringLiteral(" saying \"%1\"").arg(box->text());
    }
    return text;
}

#ifndef Q_OS_WIN
// Whether the X event is the client message that waitForWindowSystem sends
// itself.
bool isRoundTripMarker(const QByteArray &eventType, const void *message, std::uint32_t type,
                       std::uint32_t serial) {
    // The type name must be checked before the cast, since it tells what `message` points to.
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by a client, not made by the server: a client message, type
    // 33, then arrives as 161, and 161 & 0x7f is 33 again.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
        return false;
    }
    const auto *client = static_cast<const xcb_client_message_event_t *>(message);
    // The serial tells this marker from that of an earlier wait, which may arrive late.
    return client->type == type && client->data.data32[0] == serial;
}
#endif

// waitUntil, with what it waited for described when the wait fails.
bool waitUntilDescribed(const std::function<bool()> &done, const std::function<QString()> &what) {
    const QDeadlineTimer deadline(kWaitDeadlineMs);
    // Wakes the loop below when nothing else happens, for the deadline.
    QTimer tick;
    tick.start(10);
    // The condition is tested before the deadline, so one that already holds needs no event loop
    // and one met at the last moment still counts.
    while (!done()) {
        if (deadline.hasExpired()) {
            failWait(what());
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() called straight from a test leaves deleteLater() requests pending;
        // without this line, a condition waiting for such an object to be gone would not come
        // true.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace

bool waitUntil(const std::function<bool()> &done, const QString &what) {
    return waitUntilDescribed(done, [&what] { return what; });
}

QString failedWaitMessage(const QString &what) {
    QString message = QStringLiteral("waited %1 s for %2").arg(kWaitDeadlineMs / 1000).arg(what);
    if (const std::optional<RandomRunNote> &run = randomRunUnderWay()) {
        // %1 stands here twice and the first arg() fills both: seed 7 gives "seed 7 (NAME=7
        // repeats it)", with the variable's name from the second.
        message += QStringLiteral("; random run with seed %1 (%2=%1 repeats it)")
                       .arg(run->seed)
                       .arg(run->variable);
        if (run->step) {
            message += QStringLiteral(", step %1").arg(*run->step);
        }
    }
    return message;
}

void failWait(const QString &what) {
    QString message = failedWaitMessage(what);
    const QStringList closed = closeModalsAndPopups();
    if (!closed.isEmpty()) {
        message +=
            QStringLiteral("; closed what was left open: ") + closed.join(QStringLiteral(", "));
    }
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

QStringList closeModalsAndPopups() {
    QStringList closed;
    // The bound keeps a box that opens itself again from holding the test.
    for (int tries = 0; tries < 100; ++tries) {
        // Popups come first, so a menu opened over a dialog is closed before the dialog, and the
        // list keeps that order.
        QWidget *open = QApplication::activePopupWidget();
        if (open == nullptr) {
            open = QApplication::activeModalWidget();
        }
        if (open == nullptr) {
            break;
        }
        closed << describeWidget(open);
        if (auto *dialog = qobject_cast<QDialog *>(open)) {
            // Ends its exec() too, once the event loop runs again.
            dialog->reject();
        } else {
            open->close();
        }
        // close() can be refused by the widget; hiding it lets the next round find what lies
        // beneath instead of the same widget.
        if (open->isVisible()) {
            open->hide();
        }
    }
    return closed;
}

void noteRandomRunSeed(const char *variable, std::uint32_t seed) {
    // Replaces the whole note, so a step of an earlier run does not carry over.
    randomRunUnderWay() = RandomRunNote{QString::fromLatin1(variable), seed, std::nullopt};
}

void noteRandomRunStep(int step) {
    if (std::optional<RandomRunNote> &run = randomRunUnderWay()) {
        run->step = step;
    }
}

bool waitUntilExposed(QWidget *window) {
    return waitUntil(
        [window] {
            // A child widget will do as well, since its top-level window is looked up; the handle
            // stays null until the native window is created.
            const QWindow *handle = window->window()->windowHandle();
            return handle != nullptr && handle->isExposed();
        },
        window->objectName() + QStringLiteral(" to be shown on the screen"));
}

bool makeWindowActive(QWidget *window) {
    if (!waitUntilExposed(window)) {
        return false;
    }
    // Done only after the exposure, which also guarantees the window handle that the last wait
    // reads.
    window->activateWindow();
    // Once the X server has answered, Qt has read whether the window has the
    // keyboard, not only what it supposes.
    return waitForWindowSystem(window) &&
           waitUntil([window] { return window->window()->windowHandle()->isActive(); },
                     window->objectName() + QStringLiteral(" to become the active window"));
}

bool waitForFocus(const QWidget *expected) {
    return waitUntilDescribed([expected] { return QApplication::focusWidget() == expected; },
                              [expected] {
                                  // Read when the wait has failed and before failWait closes
                                  // anything, so the message names the widget that had the focus
                                  // then.
                                  const QWidget *focus = QApplication::focusWidget();
                                  return QStringLiteral("the keyboard focus on %1 (it is on %2)")
                                      .arg(expected->objectName(), focus != nullptr
                                                                       ? focus->objectName()
                                                                       : QStringLiteral("nothing"));
                              });
}

#ifndef Q_OS_WIN
// The windows platform's is in gui_waits_windows.cpp.
bool waitForWindowSystem(QWidget *window) {
    static std::uint32_t serial = 0;
    static const std::uint32_t type = x11Atom("GUI_TEST_ROUND_TRIP");
    const std::uint32_t sent = ++serial;
    // Watching starts before the message is sent, so its arrival cannot be missed.
    const NativeEventWatch watch([sent](const QByteArray &eventType, void *message) {
        return isRoundTripMarker(eventType, message, type, sent);
    });
    // The X server delivers events to a client in order, so once the marker is back, what it had
    // queued for this client earlier has been read too.
    sendX11ClientMessage(window->window(), type, serial);
    if (!waitUntil([&watch] { return watch.arrived(); },
                   QStringLiteral("the X server to answer a message sent to ") +
                       window->window()->objectName())) {
        return false;
    }
    // What Qt read before the message and has still to deliver.
    QCoreApplication::processEvents();
    return true;
}
#endif

bool runWhilePolling(const std::function<void()> &action, const std::function<bool()> &handle,
                     const std::function<bool()> &settled, const QString &what) {
    const QDeadlineTimer deadline(kWaitDeadlineMs);
    bool handled = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Asked before the deadline, so a success on the last tick counts. Either outcome stops
        // the timer, which also ends the loop below.
        if (handle()) {
            handled = true;
            poll.stop();
        } else if (deadline.hasExpired()) {
            poll.stop();
            // Closes what the action waits in, so that it returns.
            failWait(what);
        }
    });
    // Started before action(), so that a nested event loop inside it runs the polls.
    poll.start();
    action();
    // The poll's own timer wakes this loop at least every 10 ms.
    while (poll.isActive() && !settled()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    poll.stop();
    return handled;
}
