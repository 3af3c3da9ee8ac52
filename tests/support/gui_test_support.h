// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "tests/support/gui_waits.h"

#include <QMessageBox>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyle>

#include <cstdint>
#include <functional>
#include <optional>

class QImage;
class QScrollBar;
class QWidget;

// A place and size in twips (1/1440 inch), as the window layouts give them,
// in pixels at 96 dpi: 15 twips to the pixel.
inline QRect pixelsFromTwips(const QRect &twips) {
    constexpr int twipsPerPixel = 15;
    return {twips.x() / twipsPerPixel, twips.y() / twipsPerPixel, twips.width() / twipsPerPixel,
            twips.height() / twipsPerPixel};
}

// What the screen shows of `window` (grabbed from the window system), in its
// device pixels: those whose centres lie in `place`, given in the window's
// pixels; or, given `devicePixels`, that many from the first of them (at a
// fractional scale the centres can make one fewer than an image of that
// size holds).
QImage shownOnScreen(const QWidget *window, const QRect &place, QSize devicePixels = {});

// Types `text` into the focused-or-not widget as a user does: printable ASCII
// as key presses, every other character (one code point at a time, so a
// surrogate pair stays whole) committed as an input method commits it.
void typeText(QWidget *entry, const QString &text);

// Clicks into the entry box, selects all its text with Ctrl+A and replaces it
// by typing `text` (typeText), or by pasting it with Ctrl+V from the
// clipboard: the way a user enters control characters or very long texts.
void retypeText(QWidget *entry, const QString &text);
void pasteText(QWidget *entry, const QString &text);

// How a test puts a text into an entry box, as a table column.
enum class EntryMethod { Typed, Pasted };
void enterText(QWidget *entry, const QString &text, EntryMethod how);

// Asks the window to close the way a window manager does when the user
// clicks the close button of its title bar: WM_DELETE_WINDOW over X.
void sendCloseFromTitleBar(QWidget *window);

// The seed of a random run: the environment variable `name` when it is set,
// else `fallback`; nothing when the variable holds no number from 0 to
// 4294967295. Prints the seed and how to repeat the run, and notes it for the
// messages of failed waits (noteRandomRunSeed).
std::optional<std::uint32_t> seedOfRandomRun(const char *name, std::uint32_t fallback);

// Which share of a long test this run does: part `index` (from 1) of `count`,
// as add_gui_test's PARTS gives each of its runs (GUI_TEST_PART and
// GUI_TEST_PARTS); the whole test, part 1 of 1, when neither is set. Nothing
// when they are set but name no such part.
struct TestRunPart {
    int index = 1;
    int count = 1;
};
std::optional<TestRunPart> partOfTestRun();

// The scale factor the test run gives the screen, as ctest names it apart
// from what Qt reads (SCALE_PERCENT_OF_RUN, in percent), so that a factor that
// failed to reach Qt shows; else QT_SCALE_FACTOR, else 1.
double scaleFactorOfTestRun();

// Saves what the window shows (client area, menu bar included) as
// <build folder>/screenshots/<name>.png and returns the file's path; a save
// that fails fails the current test and returns an empty path.
QString saveScreenshot(QWidget *window, const QString &name);

// Whether a test outside those labelled `screenshots` is asked to save its
// pictures too: SAVE_TEST_PICTURES=1 in the environment. Such a picture is
// kept for a person to look at and asserts nothing.
bool testPicturesAsked();
// saveScreenshot when testPicturesAsked(), else nothing.
void saveScreenshotIfAsked(QWidget *window, const QString &name);
// Saves `picture` beside the screenshots, as <name>.png, when
// testPicturesAsked(); a save that fails fails the current test.
void savePictureIfAsked(const QImage &picture, const QString &name);

// What a modal message box showed before the test closed it.
struct MessageBoxSeen {
    bool shown = false;
    bool modal = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QSize size;
};

// Runs `action`, which may open a modal message box and wait in it, as a
// button's handler does. The box is read when it comes on the screen (the
// expose event of its window, not a polling), handed to `whileShown` if one
// is given, and closed by a mouse click on its first button. Without a box,
// `shown` stays false once the action has returned; a box opened without
// waiting in it is waited for too. `what` names the action in the message of
// a failed wait.
MessageBoxSeen runClosingMessageBox(const std::function<void()> &action, const QString &what,
                                    const std::function<void(QMessageBox *)> &whileShown = {});

// Where a part of a vertical scroll bar (an arrow, the slider, the groove)
// lies in it, as its style draws it now.
QRect scrollBarPart(const QScrollBar *bar, QStyle::SubControl part);
