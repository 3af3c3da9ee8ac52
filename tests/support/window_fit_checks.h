#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QScrollArea;
class QWidget;

// The screen the test runs on, as a file name part: its size in pixels and
// the scale factor, e.g. 1024x768_at_1_25.
QString screenDescription();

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
// most, room for the scroll bars it needed); any other must grow as asked.
// Either way its whole content must then be in view. Its size is restored.
QStringList growthProblems(QWidget *window, QSize fullClientSize, bool limited);
