// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/file_saving/whole_file_writer.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Bytes gathered before they are written: large writes, few system calls.
constexpr qsizetype kGatheredBytes = qsizetype{1} << 20;

// What the system said about the write that just failed, read before
// anything else can change it.
enum class WriteFault { DiskFull, FileTooLarge, QuotaFull, Other };

WriteFault lastWriteFault(const QSaveFile &file) {
#ifdef Q_OS_WIN
    switch (GetLastError()) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return WriteFault::DiskFull;
    case ERROR_FILE_TOO_LARGE:
        return WriteFault::FileTooLarge;
    default:
        break;
    }
#else
    switch (errno) {
    case ENOSPC:
        return WriteFault::DiskFull;
    case EFBIG:
        return WriteFault::FileTooLarge;
#ifdef EDQUOT
    case EDQUOT:
        return WriteFault::QuotaFull;
#endif
    default:
        break;
    }
#endif
    // Qt names a full disk a missing resource; and a disk with no room left
    // is full whatever the error said.
    if (file.error() == QFileDevice::ResourceError) {
        return WriteFault::DiskFull;
    }
    const QStorageInfo storage(QFileInfo(file.fileName()).absolutePath());
    if (storage.isValid() && storage.bytesAvailable() == 0) {
        return WriteFault::DiskFull;
    }
    return WriteFault::Other;
}

QString reasonFor(WriteFault fault) {
    switch (fault) {
    case WriteFault::DiskFull:
        return QStringLiteral("磁盘已满，文件写不下。请先腾出磁盘空间，或换一个磁盘保存。");
    case WriteFault::FileTooLarge:
        return QStringLiteral("文件超过了系统允许的大小，写不下。");
    case WriteFault::QuotaFull:
        return QStringLiteral("磁盘配额已用完，文件写不下。");
    case WriteFault::Other:
        break;
    }
    return QStringLiteral("写入磁盘时出错，文件没有写完。");
}

} // namespace

WholeFileWriter::WholeFileWriter(const QString &path) : file_(path) {}

WholeFileWriter::~WholeFileWriter() {
    cancel();
}

bool WholeFileWriter::open() {
    // Unbuffered: a write that fails fails here, not later in commit(),
    // which in Qt 6.4 would still put a short file in place of the old one.
    open_ = file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (!open_) {
        fail(QStringLiteral("无法在这个文件夹里建立文件，请换一个文件夹或文件名。"));
    }
    return open_;
}

bool WholeFileWriter::write(QByteArrayView bytes) {
    if (!open_) {
        return false;
    }
    gathered_.append(bytes);
    return gathered_.size() < kGatheredBytes || writeGathered();
}

bool WholeFileWriter::writeGathered() {
    qsizetype done = 0;
    while (done < gathered_.size()) {
        // A write cut short by the disk writes what fits; the next one then
        // fails and says why.
        const qint64 written = file_.write(gathered_.constData() + done, gathered_.size() - done);
        if (written <= 0) {
            fail(reasonFor(lastWriteFault(file_)));
            return false;
        }
        done += written;
    }
    gathered_.clear();
    return true;
}

bool WholeFileWriter::commit() {
    if (!open_ || !writeGathered()) {
        return false;
    }
    open_ = false;
    if (!file_.commit()) {
        // The bytes were written but could not reach the disk, or the new
        // file could not take the old one's place; QSaveFile has removed it.
        failure_ = file_.error() == QFileDevice::RenameError
                       ? QStringLiteral("文件写好后无法放到这个位置，请换一个文件夹或文件名。")
                       : reasonFor(lastWriteFault(file_));
        return false;
    }
    return true;
}

void WholeFileWriter::cancel() {
    if (open_) {
        // commit() after cancelWriting() removes the new file at once.
        file_.cancelWriting();
        (void)file_.commit();
        open_ = false;
    }
    gathered_.clear();
}

void WholeFileWriter::fail(const QString &reason) {
    cancel();
    failure_ = reason;
}

QString saveWholeFile(const QString &path, QByteArrayView bytes) {
    WholeFileWriter writer(path);
    if (writer.open() && writer.write(bytes)) {
        (void)writer.commit();
    }
    return writer.failure();
}
