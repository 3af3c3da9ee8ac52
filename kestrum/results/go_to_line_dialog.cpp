// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/results/go_to_line_dialog.h"

#include "kestrum/results/program_message.h"
#include "kestrum/results/results_model.h"
#include "ui_go_to_line_dialog.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>

#include <algorithm>

namespace kestrum {

namespace {

// Turns what the user types into a row of the list behind the view. Accepting the dialog runs
// findRow(), which checks the text against the model's current line count and gives a zero-based
// row, or -1 after a message. On -1 the dialog stays open with the text selected, ready to be
// typed over.
int lineCount(const QAbstractItemView &view) {
    return view.model() != nullptr ? view.model()->rowCount(view.rootIndex()) : 0;
}

// Whether `text` is ASCII digits only, and not empty.
bool isDigits(const QString &text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

GoToLineDialog::GoToLineDialog(QAbstractItemView &view)
    : QDialog(view.window()), ui(std::make_unique<Ui::GoToLineDialog>()), view_(view) {
    ui->setupUi(this);
    ui->byLine->setText(QStringLiteral("行号（1 到 %1）").arg(lineCount(view)));
    ui->target->setFocus();
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &GoToLineDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &GoToLineDialog::reject);
}

// Defined here because unique_ptr needs the complete Ui::GoToLineDialog to delete it.
GoToLineDialog::~GoToLineDialog() = default;

void GoToLineDialog::accept() {
    row_ = findRow();
    if (row_ >= 0) {
        QDialog::accept();
    }
}

int GoToLineDialog::findRow() {
    // Blanks around a pasted number, the ideographic one included, are not
    // part of it.
    const QString text = ui->target->text().trimmed();
    const int count = lineCount(view_);
    const bool byLine = ui->byLine->isChecked();
    // A view without a model also counts 0 lines, so past this check model() is not null and row 0
    // exists.
    if (count == 0) {
        refuse(QStringLiteral("列表中没有结果。"));
        return -1;
    }
    if (!isDigits(text)) {
        refuse(byLine ? QStringLiteral("请输入行号：1 到 %1 之间的整数。").arg(count)
                      : QStringLiteral("请输入第一项：一个素数，例如 3。"));
        return -1;
    }
    if (byLine) {
        bool ok = false;
        const qlonglong line = text.toLongLong(&ok);
        // With digits only, ok is false just when the number overflows 64 bits. In a list of 10
        // lines, 1 gives row 0, 10 gives row 9, and 0 or 11 is refused.
        if (!ok || line < 1 || line > count) {
            refuse(
                QStringLiteral("没有第 %1 行：请输入 1 到 %2 之间的行号。").arg(text).arg(count));
            return -1;
        }
        return static_cast<int>(line - 1);
    }
    const QModelIndex current = view_.currentIndex();
    const QModelIndex start =
        view_.model()->index(current.isValid() ? current.row() : 0, 0, view_.rootIndex());
    // The search includes the start row, so a current line that already matches is found again;
    // MatchWrap carries on from the top after the last row.
    const QModelIndexList found = view_.model()->match(start, ResultsModel::FirstTermRole, text, 1,
                                                       Qt::MatchExactly | Qt::MatchWrap);
    if (found.isEmpty()) {
        refuse(QStringLiteral("没有第一项为 %1 的行。").arg(text));
        return -1;
    }
    return found.first().row();
}

void GoToLineDialog::refuse(const QString &text) {
    showProgramMessage(this, text);
    ui->target->setFocus();
    ui->target->selectAll();
}

} // namespace kestrum
