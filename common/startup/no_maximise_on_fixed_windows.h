// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QObject>

class QEvent;

// Takes the maximise button off the title bar of every window that cannot be
// resized (its least and greatest size the same) and of every message box,
// where it would do nothing; the other title-bar buttons stay. Installed on
// the application, it acts as each window is shown, before it reaches the
// screen.
class NoMaximiseOnFixedWindows : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
