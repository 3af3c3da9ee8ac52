// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QStringList>

class QWidget;

// The texts of a window's labels, buttons, entry boxes, lists and text boxes
// that do not fit in the control showing them, at the window's current scale:
// one line each, naming the control and the room needed and given.
QStringList clippedTexts(QWidget *window);

// What kind of control a screen reader is told about.
enum class ControlKind { Button, Label, Entry, TextBox, List, Picture };

// What is wrong with what a screen reader learns about `control`: a missing
// name, a button not named by its text, an entry box, text box, list or
// picture without Chinese words to describe it, or a value (the text of an
// entry box or text box, the rows of a list) that reads differently from what
// the control shows. Empty when all is well.
QStringList accessibilityProblems(QWidget *control, ControlKind kind);

// The rows of a list view as a screen reader reads them: the names of the
// accessible children of the list.
QStringList accessibleRows(QWidget *list);

// The accessible names of the items of a menu bar or of a menu, in order,
// without access-key marks.
QStringList accessibleItemNames(QWidget *menuOrBar);
