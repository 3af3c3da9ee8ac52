// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "tests/support/gui_test_support.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// What "验证1" or "验证2" does with the entry.
enum class Outcome {
    Lines,        // lists the lines of the number read (maybe none), no message
    EvenMessage,  // "请重新输入>=6的偶数", entry kept
    PrimeMessage, // "该自然数是素数，请重新输入下一个自然数！", entry emptied
    LimitMessage, // "请重新输入<=16777216的数", entry kept
};
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(EntryMethod)

// The text of the message box of an outcome; empty for Outcome::Lines.
QString messageFor(Outcome outcome);
// The three messages the main window shows.
QStringList everyMessage();

// What is wrong with the message box a click opened (or did not open), empty
// when it is the box of `outcome`: its text, the program's name as caption,
// no icon, one button "确定", modal.
QString messageBoxProblem(const MessageBoxSeen &seen, Outcome outcome);

// An entry a user may make, however odd, with the number the window reads
// from it and what each listing button does with it.
struct HostileEntry {
    const char *name;
    QString text;
    // Typed key by key, or pasted, as a user enters control characters and
    // texts too long to type.
    EntryMethod how;
    float number;
    Outcome sums;
    Outcome products;
};

// Every hostile entry the GUI tests try, once.
const QList<HostileEntry> &hostileEntries();
