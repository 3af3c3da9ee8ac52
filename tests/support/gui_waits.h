// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;

// How long any wait of the GUI tests goes on before it fails the test. No
// wait ends on a guess of how long the programs take: each waits for the event
// that decides. This deadline only ends a wait for an event that will never
// come, and is far beyond anything the programs take on a busy 2-core machine.
inline constexpr int kWaitDeadlineMs = 60000;

// Handles events until `done` holds and returns true. After kWaitDeadlineMs
// fails the current test (failWait) and returns false.
bool waitUntil(const std::function<bool()> &done, const QString &what);

// Ends the test function when a wait of the support has failed; the wait has
// reported why.
#define VERIFY_WAITED(wait)                                                                        \
    do {                                                                                           \
        if (!(wait)) {                                                                             \
            return;                                                                                \
        }                                                                                          \
    } while (false)

// Fails the current test now with failedWaitMessage(what) and the modal boxes
// and popup menus it closed (closeModalsAndPopups): no box or menu stays open
// behind a failure.
void failWait(const QString &what);
// "waited … for <what>", with the seed and step of the random run under way.
QString failedWaitMessage(const QString &what);

// Closes every popup menu and modal box the program has open, innermost
// first, and names what it closed.
QStringList closeModalsAndPopups();

// A random run names its seed (seedOfRandomRun does) and then each step as
// it begins; every wait that fails from then on names both.
void noteRandomRunSeed(const char *variable, std::uint32_t seed);
void noteRandomRunStep(int step);

// Waits until the window is on the screen, or also active, as a desktop's
// window manager makes a new window (the test display runs none, so the
// window asks for it itself). False, with the test failed, if it is not.
bool waitUntilExposed(QWidget *window);
bool makeWindowActive(QWidget *window);

// Waits until the keyboard focus is on `expected`.
bool waitForFocus(const QWidget *expected);

// Waits until Qt has handled everything the X server sent before now: a
// message sent through the server to the window has come back. What a request
// to the window system has changed, or has left alone, shows after this.
bool waitForWindowSystem(QWidget *window);

// Runs `action` and, every 10 ms from its start, `handle`, in whatever event
// loop runs meanwhile: the test's own, or that of a modal box or popup menu
// that the action opens and waits in. The polling ends once `handle` returns
// true, or once the action has returned and `settled` holds (nothing it opens
// is still to come). There is no limit while the action runs or something is
// still to come but kWaitDeadlineMs, which fails the test naming `what` and
// closes what was left open. Returns whether `handle` returned true.
bool runWhilePolling(const std::function<void()> &action, const std::function<bool()> &handle,
                     const std::function<bool()> &settled, const QString &what);
