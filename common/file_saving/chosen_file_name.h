// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QString>

class QWidget;

// The file that a name chosen in a save dialog stands for: the name without
// its leading and trailing blanks, ending in `suffix` (".png", ".txt"),
// which is added to a name that ends otherwise, so that the file holds what
// its name says ("图.jpg" becomes "图.jpg.png"); blanks before the suffix go
// too. Empty when no name is left.
QString chosenFileName(const QString &chosen, const QString &suffix);

// Whether the file `path`, made by chosenFileName from the dialog's
// `selected`, may be written: a file the dialog did not ask about (its name
// changed) is replaced only once the user says yes, as the dialog asks.
bool mayWriteChosenFile(QWidget *parent, const QString &selected, const QString &path);
