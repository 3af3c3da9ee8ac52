// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/window_parts/message_box_caption.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>

#include <algorithm>

namespace {

// A title-bar button, or the window icon, is taken as a square one and a half
// times the font's height; four of them on each side of a centred caption.
constexpr int kButtonsPerSide = 4;
constexpr double kButtonWidthInFontHeights = 1.5;

} // namespace

int widthForCaption(const QString &caption) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int buttons =
        static_cast<int>(2 * kButtonsPerSide * kButtonWidthInFontHeights * metrics.height());
    return metrics.horizontalAdvance(caption) + buttons;
}

void makeRoomForCaption(QMessageBox &box) {
    // QMessageBox sets its own fixed size from its grid whenever it is shown
    // or its contents change: a spacer as wide as the caption needs, across
    // every column, keeps that size wide enough.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const QMargins margins = grid->contentsMargins();
    const int width =
        std::max(0, widthForCaption(box.windowTitle()) - margins.left() - margins.right());
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void showMessage(QWidget *parent, const QString &caption, const QString &text,
                 QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    makeRoomForCaption(box);
    box.exec();
}
