// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

// Keys that a test presses through the window system, as a keyboard does,
// because the window system itself gives them their meaning: the Menu key
// and Shift+F10 ask for a context menu; and the keys a user then goes on with
// (the down arrow, Enter, Esc), which reach what the window system's state
// after those gives them to.
enum class SystemKey { Menu, ShiftF10, Down, Return, Escape };

// Presses and releases `key` for the window that has the keyboard focus:
// through the X server's XTEST extension (xdotool) on Linux, and SendInput on
// Windows. False, with the test failed, when the key could not be sent.
bool pressSystemKey(SystemKey key);
