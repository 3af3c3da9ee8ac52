// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QMenu>

class QAbstractItemView;

namespace kestrum {

// The most lines that "全部复制" puts on the clipboard; a longer list is
// refused with a message (see copyAllLines).
inline constexpr int kMostLinesCopied = 2'000'000;

// Puts the current line of the list on the clipboard exactly as the list
// holds it; without a current line, the line at the top of the list. Nothing
// on an empty list.
void copyCurrentLine(QAbstractItemView &view);
// Puts every line of the list on the clipboard, in order, one per line
// (separated by line breaks), under a busy cursor. A list of more than
// kMostLinesCopied lines is not copied: a message says so instead, and
// points to "保存结果…".
void copyAllLines(QAbstractItemView &view);

// The context menu of the results list: "复制" (copyCurrentLine, its Ctrl+C
// shown beside it), "全部复制" (copyAllLines) and "保存结果…" (saveAllLines),
// all greyed out while the list is empty; then "转到…" (goToAsked), greyed
// out likewise, and "验证2：k" for the second term k of the line that 复制
// copies (productsAsked), a greyed-out "验证2" where there is none. The items
// are set up for the list as it is each time the menu is about to show.
class ResultsCopyMenu : public QMenu {
    Q_OBJECT
public:
    explicit ResultsCopyMenu(QAbstractItemView *view);

signals:
    void goToAsked();
    void productsAsked(const QString &number);

private:
    // Greys out and names the items for the list as it is now.
    void updateItems();

    QAbstractItemView *view_;
    QAction *copyLine_;
    QAction *copyAll_;
    QAction *saveAll_;
    // Where the next "保存结果…" starts: the folder of the last one.
    QString saveFolder_;
    QAction *goToLine_;
    QAction *checkProducts_;
    QString secondTerm_; // of the line in hand while the menu is open
};

} // namespace kestrum
