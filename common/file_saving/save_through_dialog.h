// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QString>

#include <functional>

class QWidget;

// What a save through the file dialog writes, and how.
struct FileSave {
    QString title;  // the dialog's caption ("保存结果")
    QString filter; // its one name filter ("文本文件 (*.txt)")
    QString suffix; // without the dot ("txt"): added to a name that lacks it
    // Writes the file at `path`; the reason for the user when it could not,
    // empty when it was written (or the user cancelled the writing).
    std::function<QString(const QString &path)> write;
    // Tells the user that nothing was saved into `path`, and `reason`.
    std::function<void(const QString &path, const QString &reason)> tellFailure;
};

// Asks for a file in a save dialog over `window`, opened on `folder` with
// `name` chosen, and writes it with save.write: the name is taken as
// chosenFileName makes it, and a file the dialog did not ask about is
// replaced only once the user says yes (mayWriteChosenFile). Until a save
// succeeds or the user gives up: after a failure, told by save.tellFailure,
// the dialog opens again on the folder and the name it had (or where it was,
// when that folder is gone). Returns the file written, empty when none was.
QString saveThroughDialog(QWidget *window, const FileSave &save, const QString &folder,
                          const QString &name);
