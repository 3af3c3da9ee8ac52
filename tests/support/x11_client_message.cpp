// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/support/x11_client_message.h"

#include "tests/support/gui_waits.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// Sends client messages over the X connection that Qt already holds, either straight to a window
// or to the root window of the server's first screen, where a window manager picks them up. The
// messages use format 32, which makes their data 32-bit words, and leave zero the words that are
// not set. waitForWindowManager sends such a request and then polls with hasProperty until the
// answer appears on its own window.
const xcb_screen_t *screenOf(xcb_connection_t *connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

// Sends a client message to the window manager, as the extended window
// manager hints ask: to the root window, for the window manager's
// redirection of its children.
void sendToWindowManager(xcb_connection_t *connection, const xcb_client_message_event_t &message) {
    xcb_send_event(connection, 0, screenOf(connection)->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    // xcb keeps requests in a buffer; without the flush the message could stay there while the
    // test waits for its effect.
    xcb_flush(connection);
}

bool hasProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property) {
    // Asks for a length of 0, since the type alone tells whether the property exists. An empty
    // property therefore counts as present, and a failed request as absent.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 0), nullptr);
    const bool has = reply != nullptr && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return has;
}

} // namespace

xcb_connection_t *x11Connection() {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        qFatal("the GUI tests need Qt's xcb platform");
    }
    return x11->connection();
}

std::uint32_t x11Atom(const char *name) {
    xcb_connection_t *connection = x11Connection();
    // The 0 is only_if_exists: the server makes the atom when it has none of this name.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // A failed request gives XCB_ATOM_NONE, which callers get without any other sign of the
    // failure.
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void sendX11ClientMessage(QWidget *window, std::uint32_t type, std::uint32_t data) {
    xcb_connection_t *connection = x11Connection();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = type;
    message.data.data32[0] = data;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window, here the test program itself.
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

void askWindowManagerToClose(QWidget *window) {
    // The source 2 of the extended window manager hints: a direct action of
    // the user.
    constexpr std::uint32_t kFromUser = 2;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = x11Atom("_NET_CLOSE_WINDOW");
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = kFromUser;
    sendToWindowManager(x11Connection(), message);
}

bool waitForWindowManager() {
    xcb_connection_t *connection = x11Connection();
    const xcb_screen_t *screen = screenOf(connection);
    // Never mapped, so never managed: the window manager only answers for it.
    const xcb_window_t probe = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    // The answer arrives as this property on the probe. The probe is new, so the property cannot
    // be left over from an earlier call.
    const xcb_atom_t extents = x11Atom("_NET_FRAME_EXTENTS");
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = x11Atom("_NET_REQUEST_FRAME_EXTENTS");
    sendToWindowManager(connection, message);
    const bool answered =
        waitUntil([connection, probe, extents] { return hasProperty(connection, probe, extents); },
                  QStringLiteral("the window manager to answer a request for the frame extents "
                                 "of a window of the test's own"));
    // Reached whether or not an answer came, so repeated calls leave no windows behind.
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    return answered;
}
