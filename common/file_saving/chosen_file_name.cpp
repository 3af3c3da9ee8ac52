// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/file_saving/chosen_file_name.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

QString chosenFileName(const QString &chosen, const QString &suffix) {
    const QFileInfo info(chosen);
    QString name = info.fileName().trimmed();
    // The stem too: a dialog adds its default suffix after the blanks typed.
    if (name.endsWith(suffix, Qt::CaseInsensitive)) {
        name.chop(suffix.size());
        name = name.trimmed();
    }
    if (name.isEmpty()) {
        return {};
    }
    return QDir(info.path()).filePath(name + suffix);
}

bool mayWriteChosenFile(QWidget *parent, const QString &selected, const QString &path) {
    if (path == selected || !QFileInfo::exists(path)) {
        return true;
    }
    return QMessageBox::question(
               parent, parent->window()->windowTitle(),
               QStringLiteral("“%1”已经存在。\n要替换它吗？").arg(QDir::toNativeSeparators(path)),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
