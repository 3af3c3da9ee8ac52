// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QByteArray>

class QAbstractItemModel;
class QModelIndex;

namespace kestrum {

// Every line of the list's model under `root`, in order, separated by line
// breaks (no break after the last), as UTF-8. The lines of the results list
// (a ResultsModel) are written straight from its primes into one buffer of
// the text's final size, measured first; any other model's lines are read as
// its display texts.
QByteArray allLinesText(const QAbstractItemModel &model, const QModelIndex &root);

} // namespace kestrum
