// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QDialog>

#include <memory>

class QAbstractItemView;

namespace kestrum {

namespace Ui {
class GoToLineDialog;
}

// "转到": asks for a line of the results list by its number ("行号", from 1)
// or by its first term ("第一项", the next line from the current one whose
// prime is the number typed). What cannot be gone to (no number, a number
// outside the list, a term no line has) is said in a message, and the
// dialog stays open for another try.
class GoToLineDialog : public QDialog {
    Q_OBJECT
public:
    explicit GoToLineDialog(QAbstractItemView &view);
    ~GoToLineDialog() override;

    // The row to go to, once the dialog has been accepted.
    [[nodiscard]] int row() const { return row_; }

    void accept() override;

private:
    // The row that the typed text names, or -1 after telling the user why
    // there is none.
    [[nodiscard]] int findRow();
    void refuse(const QString &text);

    std::unique_ptr<Ui::GoToLineDialog> ui;
    QAbstractItemView &view_;
    int row_ = -1;
};

} // namespace kestrum
