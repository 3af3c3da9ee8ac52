#pragma once

#include <QString>
#include <QStringList>

// What is wrong with a line of the results list, empty when nothing is: a
// line must read "n=p+k" or "n=p*k", each number with its sign position (a
// space or a minus sign), p an odd prime with 3 <= p <= n / 2, and its
// arithmetic must hold to the 7 digits printed: n = p + k, or n = p · k with
// a whole k.
QString problemWithResultLine(const QString &line);

// The lines the rules give for n, in order, as the results list shows them.
QStringList expectedSums(float n);
QStringList expectedProducts(float n);
