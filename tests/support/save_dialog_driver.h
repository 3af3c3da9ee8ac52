// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "tests/support/gui_test_support.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// What the save dialog showed, read before the test typed into it.
struct DialogSeen {
    bool shown = false;
    QString title;
    QString fileName;
    QString folder;
    QString nameFilter;
    QString nameLabel;
};

// What a save through the dialog met: the dialog, the message box after it
// (if any), and the dialog opened again after a failed save (if any).
struct SaveSeen {
    DialogSeen dialog;
    MessageBoxSeen box;
    DialogSeen reopened;
    // The questions whether to replace a file, answered yes.
    QStringList replaceQuestions;
};

// Runs `openDialog`, which opens a (Qt's own) file dialog for saving and
// waits in it, then in the dialog types `path` over the name and presses
// Enter, or presses Esc when `path` is empty. The question whether to
// replace a file (the dialog's or the program's) is answered yes; the message box that follows is
// read and closed, and a dialog opened again after it is read and closed
// with Esc. `aroundTheSave`, if given, is called with true just before Enter
// and with false once the message box or the save's end has come. `what`
// names the wait in its failure.
SaveSeen saveThroughDialog(const std::function<void()> &openDialog, const QString &path,
                           const QString &what,
                           const std::function<void(bool)> &aroundTheSave = {});

// The rows of a table of saves that fail, with the columns fault ("not a
// folder": the folder named is a plain file; "size limit": the file-size
// limit of FileSizeLimit), sizeLimit (bytes), existing (a file of the name is
// there before) and reason (the writer's message): the folder that is a file,
// and the limit at 0 and at `below` bytes (`belowWhat` names it in the rows),
// each for a new file and over an existing one.
void addFailedSaveRows(int below, const QString &belowWhat);

// The folder of one row of addFailedSaveRows, set up before the save: a
// temporary folder, and target(), the file the save is given: `fileName` in
// the folder, where `old` already stands when the row says existing; for
// "not a folder", `fileName` inside a plain file named `plainName`, which
// holds `old`. After the failed save, changes() says what differs from before
// (an entry of the folder, or the old file's bytes); none when nothing does.
class FailedSaveFolder {
public:
    FailedSaveFolder(const QString &fault, bool existing, const QString &fileName,
                     const QString &plainName, const QByteArray &old);
    // Whether the folder and its old file were made.
    [[nodiscard]] bool isValid() const { return valid_; }
    [[nodiscard]] QString path() const { return work_.path(); }
    [[nodiscard]] QString target() const { return target_; }
    [[nodiscard]] QString changes() const;
    // The folder the dialog must open on again after the failure, the first
    // dialog having shown `firstFolder`: the one it was on.
    [[nodiscard]] QString reopenedFolder(const QString &firstFolder) const;

private:
    QTemporaryDir work_;
    QString target_;
    QString kept_;
    QByteArray old_;
    QStringList entries_;
    bool notAFolder_ = false;
    bool valid_ = false;
};

// The process's file-size limit lowered to `bytes` for the saves it is
// around (aroundTheSave), where the system has one (Linux); none when
// `bytes` is negative. A write past it then fails with EFBIG instead of
// ending the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    [[nodiscard]] static bool available();
    // Lowers the limit with true, gives back the old one with false.
    [[nodiscard]] std::function<void(bool)> aroundTheSave();

private:
    void apply(bool saving);

    qint64 bytes_;
    bool lowered_ = false;
    qint64 was_ = -1;
};
