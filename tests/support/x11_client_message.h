// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <cstdint>

class QWidget;
struct xcb_connection_t;

// The test program's own connection to the X server. Needs the xcb platform.
xcb_connection_t *x11Connection();

// The X atom of this name on the test program's display connection, made if
// the server has none yet. Needs the xcb platform.
std::uint32_t x11Atom(const char *name);

// Sends the window, through the X server, a client message of this type with
// `data` as its first word, the way other X clients (a window manager) send
// one.
void sendX11ClientMessage(QWidget *window, std::uint32_t type, std::uint32_t data);

// Asks the window manager to close the window (_NET_CLOSE_WINDOW, as a user's
// click on the close button of its title bar does): it sends the window
// WM_DELETE_WINDOW.
void askWindowManagerToClose(QWidget *window);

// Waits until the window manager has handled everything the X server sent it
// before now: it answers a request for the frame extents
// (_NET_REQUEST_FRAME_EXTENTS) of a window of the test's own that it does not
// manage. False, with the test failed, when it does not answer.
bool waitForWindowManager();
