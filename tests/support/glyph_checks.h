// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QStringList>

class QWidget;

// Whether every glyph of a label's or an entry box's text is drawn whole, at
// the window's scale. The control is drawn as the screen shows it (without
// the text cursor: the focus should be elsewhere) and its text drawn alone, in
// its face and colours, unscaled in the font made as large as the control's is
// in device pixels. Each glyph keeps its ink: the text's ink (how far its
// pixels are from the background, added up) is within 8 % of that of the text
// drawn alone, and in an entry box, whose text keeps a margin, no ink touches
// the left or right edge of the text area, where a glyph would be cut.
// Returns what is wrong, naming the control and its text.
QStringList glyphProblems(QWidget *control);
