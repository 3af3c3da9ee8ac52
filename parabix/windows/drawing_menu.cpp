// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/drawing_menu.h"

#include "common/file_saving/save_through_dialog.h"
#include "common/file_saving/whole_file_writer.h"
#include "common/window_parts/context_menu.h"
#include "common/window_parts/message_box_caption.h"
#include "parabix/windows/plot_surface.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QKeySequence>
#include <QStandardPaths>

namespace parabix {

namespace {

// How much larger the drawing for a handout is made.
constexpr int kHandoutEnlargement = 4;

// The user's Pictures folder, or the home folder where there is none.
QString picturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The platform can name a Pictures folder that was never created, so its existence is checked
    // as well.
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

DrawingMenu::DrawingMenu(PlotSurface *surface)
    : QMenu(surface), surface_(surface), folder_(picturesFolder()) {
    // One action serves both the surface and the menu. Being added to the surface is what makes
    // its shortcut work while the menu is closed, and the widget context limits it to when the
    // surface has the focus.
    auto *copy = new QAction(QStringLiteral("复制图象"), surface);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    surface->addAction(copy);
    addAction(copy);
    QAction *save = addAction(QStringLiteral("保存图象…"));
    addSeparator();
    QAction *copyLarge = addAction(QStringLiteral("复制图象（四倍大小）"));
    QAction *saveLarge = addAction(QStringLiteral("保存图象（四倍大小）…"));
    // The lambdas drop the bool that triggered carries. Connected directly, it would arrive as the
    // enlargement: 0 for these actions, which cannot be checked.
    connect(copy, &QAction::triggered, this, [this] { copyDrawing(); });
    connect(save, &QAction::triggered, this, [this] { saveDrawing(); });
    connect(copyLarge, &QAction::triggered, this, [this] { copyDrawing(kHandoutEnlargement); });
    connect(saveLarge, &QAction::triggered, this, [this] { saveDrawing(kHandoutEnlargement); });

    installContextMenu(surface, this,
                       [surface] { return surface->mapToGlobal(surface->rect().center()); });
}

QImage DrawingMenu::drawingAt(int enlargement) const {
    // At 1 the surface's present image is used as it is. Otherwise the recorded steps are drawn
    // again at a multiple of the screen's ratio: at 150 % scaling, 1.5 · 4 gives 6 device pixels
    // to the logical pixel.
    return enlargement == 1 ? surface_->image()
                            : surface_->imageAt(surface_->devicePixelRatioF() * enlargement);
}

void DrawingMenu::copyDrawing(int enlargement) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setImage(drawingAt(enlargement));
    // setImage returns nothing, so a refusal shows only in the clipboard not being ours
    // afterwards.
    if (!clipboard->ownsClipboard()) {
        showMessage(surface_->window(), QStringLiteral("复制图象"),
                    QStringLiteral("图象没有复制到剪贴板：剪贴板正被另一个程序占用。"
                                   "请稍后再试。"),
                    QMessageBox::Warning);
    }
}

void DrawingMenu::saveDrawing(int enlargement) {
    // Taken before the dialog opens, so the file holds the drawing as it was when the save was
    // chosen. The writer below captures this local by reference, so it has to outlive the
    // saveThroughDialog call.
    const QImage drawing = drawingAt(enlargement);
    // With a = 1, b = 0, c = −4 last in the list, an enlarged save suggests "二次函数图象 a=1 b=0 c=-4
    // 四倍.png"; with no curve, an ordinary one suggests "二次函数图象.png".
    const QString name =
        (curves_.isEmpty() ? QStringLiteral("二次函数图象") : pictureName(curves_.constLast())) +
        (enlargement == 1 ? QString() : QStringLiteral(" 四倍")) + QStringLiteral(".png");
    const FileSave save{QStringLiteral("保存图象"), QStringLiteral("PNG 图象 (*.png)"),
                        QStringLiteral("png"),
                        [&drawing](const QString &path) { return writePng(drawing, path); },
                        [this](const QString &path, const QString &reason) {
                            showMessage(surface_->window(), QStringLiteral("保存图象"),
                                        QStringLiteral("图象没有保存到“%1”。\n%2")
                                            .arg(QDir::toNativeSeparators(path), reason),
                                        QMessageBox::Warning);
                        }};
    const QString saved = saveThroughDialog(surface_->window(), save, folder_, name);
    // An empty path means that nothing was saved; the starting folder then stays as it was.
    if (!saved.isEmpty()) {
        folder_ = QFileInfo(saved).absolutePath();
    }
}

void DrawingMenu::curvePlotted(Curve curve) {
    // Curves are compared by their coefficients, so plotting the same one again adds no second
    // formula to the description.
    if (!curves_.contains(curve)) {
        curves_.append(curve);
    }
    describeCurves();
}

void DrawingMenu::drawingCleared() {
    curves_.clear();
    describeCurves();
}

// Builds the description afresh from the whole list, so it has to run after every change to
// curves_; an empty list gives an empty description.
void DrawingMenu::describeCurves() {
    QStringList formulas;
    for (const Curve curve : std::as_const(curves_)) {
        formulas << curveFormula(curve);
    }
    surface_->setAccessibleDescription(formulas.join(QStringLiteral("；")));
}

QString DrawingMenu::writePng(const QImage &drawing, const QString &path) {
    // Encoded whole into memory first, then written whole or not at all: a
    // full disk or a fault on the way leaves an older file of that name as
    // it was.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer, unlike a file, has no suffix to take it from.
    if (!QImageWriter(&buffer, "png").write(drawing)) {
        return QStringLiteral("图象无法转换为 PNG 格式。");
    }
    return saveWholeFile(path, png);
}

} // namespace parabix
