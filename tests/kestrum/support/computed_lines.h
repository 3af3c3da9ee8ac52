// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariant>

// A results list of many lines, none of them stored: line k reads
// " k= 3+ k-3", for the tests of what the list does with very many lines.
class ComputedLines : public QAbstractListModel {
public:
    explicit ComputedLines(int rows) : rows_(rows) {}
    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : rows_;
    }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole) {
            return {};
        }
        return QStringLiteral(" %1= 3+ %2").arg(index.row()).arg(index.row() - 3);
    }

private:
    int rows_;
};
