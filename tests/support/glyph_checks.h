// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QStringList>

class QWidget;

// Whether every glyph of a label's or an entry box's text is drawn whole, at
// the window's scale. The control is drawn as the screen shows it (without
// the text cursor: the focus should be elsewhere) and its text drawn alone,
// in its font and colours, on an image of the same device pixel ratio with
// room all round. Each glyph keeps its ink: the text's ink (how far its
// pixels are from the background, added up) is within a few per cent of that
// of the text drawn alone, a one-line text spans as many device columns (one
// more or less for a glyph placed at another fraction of a pixel), and in an
// entry box, whose text keeps a margin, no ink touches the left or right edge
// of the text area, where a glyph would be cut. Returns what is wrong, naming the control and its text.
QStringList glyphProblems(QWidget *control);
