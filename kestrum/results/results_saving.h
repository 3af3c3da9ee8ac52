// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QString>

class QAbstractItemView;

namespace kestrum {

// "保存结果…": every line of the list, in order, into a UTF-8 text file
// chosen in a file dialog that starts in `folder` (the user's Documents
// folder when empty; afterwards the folder of the last save), each line
// ended by a line break (CR LF on Windows). There is no limit on the lines:
// they are written a chunk at a time under a busy cursor, with a progress
// dialog once the save has taken a second, whose "取消" stops it and leaves
// no file behind. The file is written whole or not at all (WholeFileWriter):
// a save that fails says why and opens the dialog again where it was, and an
// older file of that name stays as it was. Nothing on an empty list.
void saveAllLines(QAbstractItemView &view, QString &folder);

} // namespace kestrum
