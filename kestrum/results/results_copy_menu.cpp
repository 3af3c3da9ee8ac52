// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/results/results_copy_menu.h"

#include "kestrum/results/program_message.h"
#include "kestrum/results/results_model.h"
#include "kestrum/results/results_saving.h"
#include "kestrum/results/results_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLocale>
#include <QMimeData>

namespace kestrum {

namespace {

// Hands the text to the clipboard. Another program may hold the clipboard
// (on Windows, one that has it open); Qt then tries again for a while and
// gives up, and the user is told that nothing was copied.
void putOnClipboard(QWidget *parent, QMimeData *text) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(text, QClipboard::Clipboard);
    if (!clipboard->ownsClipboard()) {
        showProgramMessage(parent,
                           QStringLiteral("剪贴板正被其他程序占用，未能复制，请稍后再试。"));
    }
}

QMimeData *plainText(const QString &text) {
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}

// Text already in UTF-8, handed over as it is: a program pasting it as UTF-8
// gets these bytes without a conversion.
QMimeData *plainText(const QByteArray &utf8) {
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), utf8);
    return data;
}

int lineCount(const QAbstractItemView &view) {
    return view.model() != nullptr ? view.model()->rowCount(view.rootIndex()) : 0;
}

// The current line; without one, the line at the top of the list.
QModelIndex lineInHand(const QAbstractItemView &view) {
    if (lineCount(view) == 0) {
        return {};
    }
    const QModelIndex current = view.currentIndex();
    return current.isValid() ? current : view.indexAt(QPoint(0, 0));
}

} // namespace

void copyCurrentLine(QAbstractItemView &view) {
    const QModelIndex line = lineInHand(view);
    if (line.isValid()) {
        putOnClipboard(&view, plainText(line.data(Qt::DisplayRole).toString()));
    }
}

void copyAllLines(QAbstractItemView &view) {
    const int count = lineCount(view);
    if (count == 0) {
        return;
    }
    if (count > kMostLinesCopied) {
        // The counts grouped as a Chinese reader groups them: 2,000,001.
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        showProgramMessage(
            &view, QStringLiteral("结果共有%1行，太多，无法全部复制（最多%2行）。请用“保存结果…”"
                                  "把全部结果保存为文本文件。")
                       .arg(chinese.toString(count), chinese.toString(kMostLinesCopied)));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray text = allLinesText(*view.model(), view.rootIndex());
    QApplication::restoreOverrideCursor();
    putOnClipboard(&view, plainText(text));
}

ResultsCopyMenu::ResultsCopyMenu(QAbstractItemView *view)
    : QMenu(view), view_(view), copyLine_(addAction(QStringLiteral("复制"))),
      copyAll_(addAction(QStringLiteral("全部复制"))),
      saveAll_(addAction(QStringLiteral("保存结果…"))) {
    copyLine_->setObjectName(QStringLiteral("copyLine"));
    copyLine_->setShortcut(QKeySequence::Copy);
    copyAll_->setObjectName(QStringLiteral("copyAllLines"));
    saveAll_->setObjectName(QStringLiteral("saveAllLines"));
    connect(saveAll_, &QAction::triggered, this, [this] { saveAllLines(*view_, saveFolder_); });
    connect(copyLine_, &QAction::triggered, this, [this] { copyCurrentLine(*view_); });
    connect(copyAll_, &QAction::triggered, this, [this] { copyAllLines(*view_); });
    addSeparator();
    goToLine_ = addAction(QStringLiteral("转到…"));
    checkProducts_ = addAction(QString());
    goToLine_->setObjectName(QStringLiteral("goToLine"));
    checkProducts_->setObjectName(QStringLiteral("checkProducts"));
    connect(goToLine_, &QAction::triggered, this, &ResultsCopyMenu::goToAsked);
    connect(checkProducts_, &QAction::triggered, this, [this] { emit productsAsked(secondTerm_); });
    connect(this, &QMenu::aboutToShow, this, &ResultsCopyMenu::updateItems);
}

void ResultsCopyMenu::updateItems() {
    const bool hasLines = lineCount(*view_) > 0;
    copyLine_->setEnabled(hasLines);
    copyAll_->setEnabled(hasLines);
    saveAll_->setEnabled(hasLines);
    goToLine_->setEnabled(hasLines);
    secondTerm_ = lineInHand(*view_).data(ResultsModel::SecondTermRole).toString();
    checkProducts_->setText(secondTerm_.isEmpty() ? QStringLiteral("验证2")
                                                  : QStringLiteral("验证2：%1").arg(secondTerm_));
    checkProducts_->setEnabled(!secondTerm_.isEmpty());
}

} // namespace kestrum
