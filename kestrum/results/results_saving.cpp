// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/results/results_saving.h"

#include "common/file_saving/chosen_file_name.h"
#include "common/file_saving/whole_file_writer.h"
#include "kestrum/results/program_message.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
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

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// Writes every line of the view's list into `path`; the reason for the user
// when it could not, empty when it was written or the user cancelled.
QString writeLines(const QAbstractItemView &view, const QString &path) {
    const QAbstractItemModel *model = view.model();
    const int count = model->rowCount(view.rootIndex());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    QProgressDialog progress(QStringLiteral("正在保存结果…"), QStringLiteral("取消"), 0, count,
                             view.window());
    progress.setWindowTitle(QStringLiteral("保存结果"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    progress.setAutoReset(false);

    WholeFileWriter writer(path);
    if (!writer.open()) {
        return writer.failure();
    }
    QByteArray chunk;
    for (int row = 0; row < count; ++row) {
        chunk += model->index(row, 0, view.rootIndex()).data(Qt::DisplayRole).toString().toUtf8();
        chunk += kLineBreak;
        if ((row + 1) % kLinesPerStep == 0 || row + 1 == count) {
            if (!writer.write(chunk)) {
                return writer.failure();
            }
            chunk.clear();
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
    QString name = QStringLiteral("验证结果.txt");
    QString startIn = folder.isEmpty() ? documentsFolder() : folder;
    for (;;) {
        QFileDialog dialog(view.window(), QStringLiteral("保存结果"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QStringLiteral("文本文件 (*.txt)"));
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        dialog.setDirectory(startIn);
        dialog.selectFile(name);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return;
        }
        const QString path =
            chosenFileName(dialog.selectedFiles().constFirst(), QStringLiteral(".txt"));
        if (path.isEmpty() ||
            !mayWriteChosenFile(view.window(), dialog.selectedFiles().constFirst(), path)) {
            continue;
        }
        const QString failure = writeLines(view, path);
        const QFileInfo chosen(path);
        if (failure.isEmpty()) {
            folder = chosen.absolutePath();
            return;
        }
        showProgramMessage(&view, QStringLiteral("结果没有保存到“%1”。\n%2")
                                      .arg(QDir::toNativeSeparators(path), failure));
        startIn = chosen.absoluteDir().exists() ? chosen.absolutePath()
                                                : dialog.directory().absolutePath();
        name = chosen.fileName();
    }
}

} // namespace kestrum
