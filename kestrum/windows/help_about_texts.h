// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

class QString;

namespace kestrum {

// The fixed texts of the Help and About windows, as plain text: every line,
// the last one included, ends in "\n".
QString helpText();
QString aboutText();

} // namespace kestrum
