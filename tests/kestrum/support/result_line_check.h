// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QString>
#include <QStringList>

// What is wrong with a line of the results list, empty when nothing is: a
// line must read "n=p+k" or "n=p*k", each number with its sign position (a
// space or a minus sign), p an odd prime with 3 <= p <= n / 2, and its
// arithmetic must hold to the 7 digits printed: n = p + k, or n = p · k with
// a whole k.
QString problemWithResultLine(const QString &line);

// The lines ListSums and ListProducts give for n, in order, as the results
// list must show them: for tests of the wiring from button to list, which
// take the listings' arithmetic as given (their own tests check it).
QStringList wiredSums(float n);
QStringList wiredProducts(float n);
