// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class QScrollArea;
class QWidget;

// The screen the test runs on, as a file name part: its size in pixels, the
// scale factor and whether a window manager frames the windows, e.g.
// 1024x768_at_1_25 or 1024x768_at_1_5_with_window_manager.
QString screenDescription();

// Saves the window's picture into the build folder as <name>_<screen>.png,
// only when the run is asked for pictures (SAVE_TEST_PICTURES=1).
void saveFitPictureIfAsked(QWidget *window, const QString &name);

// Whether a window opens as it is or scrolls, on a screen and scale factor.
enum class FitOutcome { Fits, Scrolls };
Q_DECLARE_METATYPE(FitOutcome)

// A window as the window-fit table (window_fit_table.csv) names it in its
// header.
struct TableColumn {
    const char *header;     // e.g. "main window"
    const char *objectName; // e.g. "Form1"
};

// Reads the window-fit table ("screen,scale,main window,...") and adds one Qt
// Test row per window of `columns`, named after its header, for the screen and
// scale factor the test runs on, with the columns "window" (the object name)
// and "outcome" (FitOutcome). Where the table lacks the screen or a window, or
// holds another word than "fits" or "scrolls", one row named after the fault
// has an empty window, for the test to fail on.
void addRowsFromFitTable(const std::vector<TableColumn> &columns);

// A window that fits has no scroll area; one that scrolls has one, and shows
// a scroll bar only across an axis on which the frame reaches the far edge of
// the available area: a larger window there would need it too.
QStringList outcomeProblems(QWidget *window, FitOutcome expected);

// Checks of a shown top-level window against the available area of its
// screen, each returning what is wrong (empty when all is well).

// The window's frame must lie inside the screen's available area, and be as
// large as that area allows: on each axis the frame reaches the far edge of
// the area, or the window has its full size there.
QStringList frameProblems(QWidget *window, QSize fullClientSize);

// The part of `control` not cut off by its ancestors must be the whole
// control, or, where it is larger than the scroll area's view, fill the view.
QStringList visibilityProblems(QWidget *control);

// The scroll area that holds the window's content, if it has one.
QScrollArea *contentScrollArea(QWidget *window);

// A window just opened shows its focused control whole, and scrolls no
// further than that needs: where the control is in view at the top left, the
// view stays there.
QStringList openingViewProblems(QWidget *window);

// Puts the focus on `order.last()`, scrolls back to the top left, then
// presses Tab (or Shift+Tab, going through `order` backwards) once per
// control: each press must focus the next control of `order` and show it
// whole (visibilityProblems).
QStringList tabProblems(QWidget *window, const QStringList &order, bool backwards);

// Asks for a window far larger than the screen and waits until it is
// resized. A `limited` window must stop at its full client size (plus, at
// most, room for the scroll bars it needed and, at a fractional scale, a
// pixel for the window manager's steps); any other must grow as asked.
// Either way its whole content must then be in view. Its size is restored.
QStringList growthProblems(QWidget *window, QSize fullClientSize, bool limited);
