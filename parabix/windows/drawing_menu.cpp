// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/drawing_menu.h"

#include "parabix/windows/plot_surface.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>

namespace parabix {

namespace {

// The user's Pictures folder, or the home folder where there is none.
QString picturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

// Why a file could not be written, in the user's words.
QString reasonFor(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QStringLiteral("无法在这个文件夹里建立文件，请换一个文件夹或文件名。");
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
        return QStringLiteral("写入失败，磁盘可能已满。");
    default:
        return QStringLiteral("文件无法写入。");
    }
}

} // namespace

DrawingMenu::DrawingMenu(PlotSurface *surface)
    : QObject(surface), surface_(surface), menu_(new QMenu(surface)), folder_(picturesFolder()) {
    auto *copy = new QAction(QStringLiteral("复制图象"), surface);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    surface->addAction(copy);
    menu_->addAction(copy);
    QAction *save = menu_->addAction(QStringLiteral("保存图象…"));
    connect(copy, &QAction::triggered, this, &DrawingMenu::copyDrawing);
    connect(save, &QAction::triggered, this, &DrawingMenu::saveDrawing);

    // A right click and the Menu key reach the surface as a request for its
    // context menu on every platform; Shift+F10 does so only on Windows, and
    // there only while no shortcut takes it.
    surface->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(surface, &QWidget::customContextMenuRequested, this, &DrawingMenu::showMenu);
    auto *shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), surface);
    shiftF10->setContext(Qt::WidgetShortcut);
    connect(shiftF10, &QShortcut::activated, this, [this] { showMenu(surface_->rect().center()); });
}

void DrawingMenu::showMenu(QPoint position) {
    menu_->popup(surface_->mapToGlobal(position));
}

void DrawingMenu::copyDrawing() {
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setImage(surface_->image());
    if (!clipboard->ownsClipboard()) {
        QMessageBox::warning(surface_->window(), QStringLiteral("复制图象"),
                             QStringLiteral("图象没有复制到剪贴板：剪贴板正被另一个程序占用。"
                                            "请稍后再试。"));
    }
}

void DrawingMenu::saveDrawing() {
    const QImage drawing = surface_->image();
    QFileDialog dialog(surface_->window(), QStringLiteral("保存图象"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PNG 图象 (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(folder_);
    dialog.selectFile(QStringLiteral("二次函数图象.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    const QString failure = writePng(drawing, path);
    if (!failure.isEmpty()) {
        QMessageBox::warning(surface_->window(), QStringLiteral("保存图象"),
                             QStringLiteral("图象没有保存到“%1”。\n%2")
                                 .arg(QDir::toNativeSeparators(path), failure));
        return;
    }
    folder_ = QFileInfo(path).absolutePath();
}

QString DrawingMenu::writePng(const QImage &drawing, const QString &path) {
    // The image goes into a file beside the one named and replaces it only
    // once it is written whole: a full disk or a fault on the way leaves an
    // older file of that name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return reasonFor(file.error());
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(drawing)) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return reasonFor(error == QFileDevice::NoError ? QFileDevice::WriteError : error);
    }
    if (!file.commit()) {
        return reasonFor(file.error());
    }
    return {};
}

} // namespace parabix
