// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

namespace kestrum {

// Gives every ResultsView the accessible interface of a list, as Qt gives a
// QListView: the role of a list, the view's name and state, one child for each
// row (a list item named by its line, selectable and selected as the row is),
// and the table interface through which screen readers count the rows and
// find the selected one. Children are made only for the rows asked for, so the
// list is as cheap at hundreds of millions of rows as at ten.
//
// setUpKestrumApplication() calls this once, before any window is made; once
// is enough for the program.
void installResultsViewAccessibility();

} // namespace kestrum
