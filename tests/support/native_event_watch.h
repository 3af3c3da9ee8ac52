// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <functional>
#include <utility>

// While it lives, watches the program's native events (the X server's, or the
// windows platform's messages) for the one `matches` picks by the platform's
// event type and message, and keeps that one from Qt: the marker that a
// round trip through the window system sends itself.
class NativeEventWatch : public QAbstractNativeEventFilter {
public:
    using Match = std::function<bool(const QByteArray &eventType, void *message)>;

    explicit NativeEventWatch(Match matches) : matches_(std::move(matches)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~NativeEventWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    NativeEventWatch(const NativeEventWatch &) = delete;
    NativeEventWatch &operator=(const NativeEventWatch &) = delete;

    [[nodiscard]] bool arrived() const { return arrived_; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        if (!matches_(eventType, message)) {
            return false;
        }
        arrived_ = true;
        return true;
    }

private:
    Match matches_;
    bool arrived_ = false;
};
