// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/results/results_saving.h"

#include "common/file_saving/save_through_dialog.h"
#include "common/file_saving/whole_file_writer.h"
#include "kestrum/results/program_message.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QStandardPaths>

namespace kestrum {

namespace {

#ifdef Q_OS_WIN
constexpr char kLineBreak[] = "\r\n";
#else
constexpr char kLineBreak[] = "\n";
#endif

// Lines written between two looks at the progress dialog.
constexpr int kLinesPerStep = 1 << 15;

// Qt can name a Documents folder that does not exist, so the path is checked on disk as well; the
// home folder stands in when either check fails.
QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// Writes every line of the view's list into `path`; the reason for the user
// when it could not, empty when it was written or the user cancelled.
QString writeLines(const QAbstractItemView &view, const QString &path) {
    const QAbstractItemModel *model = view.model();
    // Counted once: the progress range and the loop both rest on this number, so rows appended
    // later are not written.
    const int count = model->rowCount(view.rootIndex());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, the early returns for failure and cancelling included.
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    QProgressDialog progress(QStringLiteral("正在保存结果…"), QStringLiteral("取消"), 0, count,
                             view.window());
    progress.setWindowTitle(QStringLiteral("保存结果"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    // With auto reset on, setValue(count) would reset the dialog before wasCanceled() is asked
    // after the last chunk.
    progress.setAutoReset(false);

    WholeFileWriter writer(path);
    if (!writer.open()) {
        return writer.failure();
    }
    QByteArray chunk;
    for (int row = 0; row < count; ++row) {
        chunk += model->index(row, 0, view.rootIndex()).data(Qt::DisplayRole).toString().toUtf8();
        chunk += kLineBreak;
        // The second test flushes the remainder: 70000 lines are written after rows 32768, 65536
        // and 70000, and without it the last 4464 would stay in the chunk.
        if ((row + 1) % kLinesPerStep == 0 || row + 1 == count) {
            if (!writer.write(chunk)) {
                return writer.failure();
            }
            chunk.clear();
            // For a modal dialog setValue() also processes events, which lets a click on the
            // cancel button arrive before the check below.
            progress.setValue(row + 1);
            if (progress.wasCanceled()) {
                writer.cancel();
                return {};
            }
        }
    }
    (void)writer.commit();
    return writer.failure();
}

} // namespace

void saveAllLines(QAbstractItemView &view, QString &folder) {
    if (view.model() == nullptr || view.model()->rowCount(view.rootIndex()) == 0) {
        return;
    }
    const FileSave save{
        QStringLiteral("保存结果"), QStringLiteral("文本文件 (*.txt)"), QStringLiteral("txt"),
        [&view](const QString &path) { return writeLines(view, path); },
        [&view](const QString &path, const QString &reason) {
            // Both texts go into one arg() call, so a "%2" within the path is not taken for the
            // place of the reason.
            showProgramMessage(&view, QStringLiteral("结果没有保存到“%1”。\n%2")
                                          .arg(QDir::toNativeSeparators(path), reason));
        }};
    const QString saved =
        saveThroughDialog(view.window(), save, folder.isEmpty() ? documentsFolder() : folder,
                          QStringLiteral("验证结果.txt"));
    // An empty result leaves the remembered folder as it was.
    if (!saved.isEmpty()) {
        folder = QFileInfo(saved).absolutePath();
    }
}

} // namespace kestrum
