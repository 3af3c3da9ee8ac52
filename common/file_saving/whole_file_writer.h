// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

// Writes a file whole or not at all. The bytes go into a new file beside the
// one named (QSaveFile, opened unbuffered, so that each write reaches the
// system and its failure is seen at once); every write is checked, and the
// new file replaces the one named only when every byte has been written and
// reached the disk. Anything else (a full disk, a file-size limit, a folder
// that cannot be written, a cancel) leaves a file of that name exactly as it
// was and no new file behind.
//
// For a stream of chunks: open(), write() as often as needed, then commit();
// or cancel() at any time. The writer gathers the chunks into large writes of
// its own. A writer destroyed before commit() cancels.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString &path);
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;
    ~WholeFileWriter();

    // Starts the new file; false (with failure()) when it cannot be made.
    [[nodiscard]] bool open();
    // Adds `bytes`; false once any write has failed (and the writing is then
    // cancelled).
    [[nodiscard]] bool write(QByteArrayView bytes);
    // Writes what is left and puts the new file in place of the old; false
    // (and nothing changed) when any byte could not be written.
    [[nodiscard]] bool commit();
    // Gives up: the new file goes, the old stays. failure() stays empty.
    void cancel();

    // Why the file could not be written, in Chinese, for the user; empty
    // while nothing has failed.
    [[nodiscard]] const QString &failure() const { return failure_; }

private:
    // Writes the gathered bytes; false (and cancelled) when they do not all
    // go.
    bool writeGathered();
    void fail(const QString &reason);

    QSaveFile file_;
    QByteArray gathered_;
    QString failure_;
    bool open_ = false;
};

// Writes `bytes` into the file `path` whole or not at all (WholeFileWriter);
// returns the reason for the user when it could not, or an empty string.
[[nodiscard]] QString saveWholeFile(const QString &path, QByteArrayView bytes);
