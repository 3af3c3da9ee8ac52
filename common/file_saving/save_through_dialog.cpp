// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/file_saving/save_through_dialog.h"

#include "common/file_saving/chosen_file_name.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

// Runs a fresh dialog, the name check and the write in a loop until a write reports no failure or
// the dialog is dismissed; startIn and chosenName carry the folder and name from a failed write
// into the next pass.
QString saveThroughDialog(QWidget *window, const FileSave &save, const QString &folder,
                          const QString &name) {
    QString startIn = folder;
    QString chosenName = name;
    for (;;) {
        QFileDialog dialog(window, save.title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(save.filter);
        dialog.setDefaultSuffix(save.suffix);
        dialog.setDirectory(startIn);
        dialog.selectFile(chosenName);
        // The empty check also guards constFirst() below, which needs at least one entry.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        const QString selected = dialog.selectedFiles().constFirst();
        // With the suffix "txt", a selected "a .txt" becomes "a.txt".
        QString path = chosenFileName(selected, QLatin1Char('.') + save.suffix);
        // Neither startIn nor chosenName has changed here, so the dialog reopens as this pass
        // opened it.
        if (path.isEmpty() || !mayWriteChosenFile(window, selected, path)) {
            continue;
        }
        const QString failure = save.write(path);
        if (failure.isEmpty()) {
            return path;
        }
        save.tellFailure(path, failure);
        const QFileInfo chosen(path);
        startIn = chosen.absoluteDir().exists() ? chosen.absolutePath()
                                                : dialog.directory().absolutePath();
        chosenName = chosen.fileName();
    }
}
