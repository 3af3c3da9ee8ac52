// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/screen_fit/screen_fit.h"
#include "common/screen_fit/screen_fit_geometry.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

// Room kept for a frame that is not known yet: a title bar and thin borders.
constexpr QMargins kFrameReserve(4, 32, 4, 4);

#ifdef Q_OS_WIN
// The frame as Windows has drawn it around the client area, in the window's
// pixels (a device pixel's fraction counts whole), or nothing before the
// native window exists. Qt's frameMargins() can miss the sizing borders that
// a window gets once it may be resized (Wine draws four pixels on three sides
// that Qt leaves out), and so let the frame stick out of the screen.
QMargins frameOf(const QWidget *window) {
    const QWindow *handle = window->windowHandle();
    if (handle == nullptr || handle->handle() == nullptr) {
        return {};
    }
    const auto hwnd = reinterpret_cast<HWND>(handle->winId());
    RECT frame{};
    RECT client{};
    POINT clientTopLeft{0, 0};
    if (GetWindowRect(hwnd, &frame) == 0 || GetClientRect(hwnd, &client) == 0 ||
        ClientToScreen(hwnd, &clientTopLeft) == 0) {
        return handle->frameMargins();
    }
    const qreal ratio = window->devicePixelRatio();
    const auto pixels = [ratio](long devicePixels) {
        return static_cast<int>(std::ceil(static_cast<qreal>(devicePixels) / ratio));
    };
    return {pixels(clientTopLeft.x - frame.left), pixels(clientTopLeft.y - frame.top),
            pixels(frame.right - (clientTopLeft.x + client.right)),
            pixels(frame.bottom - (clientTopLeft.y + client.bottom))};
}

// Where the frame's top left corner is: Qt's pos() counts with Qt's own frame.
QPoint frameTopLeft(const QWidget *window, QMargins frame) {
    const QWindow *handle = window->windowHandle();
    if (handle == nullptr || handle->handle() == nullptr) {
        return window->pos();
    }
    return window->geometry().topLeft() - QPoint(frame.left(), frame.top());
}
#else
QMargins frameOf(const QWidget *window) {
    const QWindow *handle = window->windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

QPoint frameTopLeft(const QWidget *window, QMargins) {
    return window->pos();
}
#endif

// The frame the window will most likely get: its own if a window manager has
// framed it already, else that of another framed window of the program.
QMargins expectedFrame(const QWidget *window) {
    if (const QMargins own = frameOf(window); !own.isNull()) {
        return own;
    }
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible()) {
            if (const QMargins frame = frameOf(other); !frame.isNull()) {
                return frame;
            }
        }
    }
    return kFrameReserve;
}

// Scrolls one way so that the span [start, start + length) is in view, or
// its start where it is longer than the view.
void scrollSpanIntoView(QScrollBar *bar, int start, int length, int viewLength) {
    const int seen = bar->value();
    if (start < seen || length > viewLength) {
        bar->setValue(start);
    } else if (start + length > seen + viewLength) {
        bar->setValue(start + length - viewLength);
    }
}

// Keeps a scroll area's content at whole device pixels. At a fractional
// scale (150 %: 1.5 device pixels a pixel) a scroll by an odd number of
// pixels would put every control half a device pixel off where it was
// drawn before, and a one-pixel frame line there is rounded away: the
// results list lost its top and bottom border once scrolled. The content
// moves instead by whole device pixels (at 1.5 by two pixels at a time);
// the scroll bars keep their values.
class WholeDevicePixelOffset : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Move) {
            auto *content = static_cast<QWidget *>(watched);
            const QPoint at = content->pos();
            const QPoint whole(snapped(at.x(), content), snapped(at.y(), content));
            if (whole != at) {
                content->move(whole);
            }
        }
        return false;
    }

private:
    // The offset nearest to `offset` (0 or less: the content moves up and
    // left) on the side of 0 that is a whole number of device pixels: it
    // never shows more than the content.
    static int snapped(int offset, const QWidget *content) {
        const int step = pixelsPerWholeDevicePixels(content->devicePixelRatioF());
        return offset / step * step;
    }

    // The least number of pixels that is a whole number of device pixels at
    // `ratio` (2 at 1.5, 4 at 1.25 and 1.75), or 1 where none of 1 to 8 is.
    static int pixelsPerWholeDevicePixels(qreal ratio) {
        for (int pixels = 1; pixels <= 8; ++pixels) {
            const qreal device = pixels * ratio;
            if (std::abs(device - std::round(device)) < 1e-9) {
                return pixels;
            }
        }
        return 1;
    }
};

class ScreenFit : public QObject {
public:
    static constexpr const char *kObjectName = "screenFit";

    ScreenFit(QWidget *window, WindowGrowth growth, std::optional<QPoint> clientOffset)
        : QObject(window), window_(window), growth_(growth), clientOffset_(clientOffset) {
        setObjectName(QString::fromLatin1(kObjectName));
        window->ensurePolished();
        if (QLayout *layout = window->layout()) {
            layout->activate();
        }
        fullSize_ = window->size();
        minimumSize_ = window->minimumSize();
        maximumSize_ = window->maximumSize();
        window->installEventFilter(this);
        fit(expectedFrame(window));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto type = event->type();
        if (watched == window_ && type == QEvent::Show && scrollArea_ != nullptr) {
            // The view has its size from now on.
            showFocusedControl(window_->focusWidget());
        }
        if (watched == window_ && !fittedToRealFrame_ &&
            (type == QEvent::Show || type == QEvent::WindowActivate)) {
            // By its first activation a window manager has framed the window;
            // without one the frame stays empty.
            const QMargins frame = frameOf(window_);
            if (type == QEvent::WindowActivate || !frame.isNull()) {
                fittedToRealFrame_ = true;
                fit(frame);
            }
        }
        return false;
    }

private:
    void fit(QMargins frame) {
        const QScreen *screen = window_->screen();
        const QRect available = screen->availableGeometry();
        std::optional<QPoint> clientTopLeft;
        if (clientOffset_) {
            clientTopLeft = screen->geometry().topLeft() + *clientOffset_;
        }
        const ClientAreaFit decision =
            fitClientArea(fullSize_, roomForClientArea(available, frame, clientTopLeft),
                          scrollBarSize(), window_->devicePixelRatio());
        if (decision.fits) {
            if (scrollArea_ != nullptr) {
                // The assumed frame was larger than the real one.
                takeContentOutOfScrollArea();
                window_->resize(fullSize_);
                if (!clientOffset_) {
                    keepFrameInside(available, frame, fullSize_);
                }
            }
            return;
        }
        if (scrollArea_ == nullptr) {
            putContentInScrollArea();
        }
        window_->setMaximumSize(growth_ == WindowGrowth::UpToFullSize
                                    ? decision.largest
                                    : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        window_->resize(decision.size);
        if (!clientOffset_) {
            keepFrameInside(available, frame, decision.size);
        }
    }

    // The room the scroll bars take in this window: a scroll area lays them
    // out at their size hints, which the style (or a style sheet) may make
    // thicker than its plain scroll bar extent.
    ScrollBarSize scrollBarSize() const {
        if (scrollArea_ != nullptr) {
            return scrollBarSizeOf(scrollArea_);
        }
        const QScrollArea probe(window_);
        return scrollBarSizeOf(&probe);
    }

    static ScrollBarSize scrollBarSizeOf(const QScrollArea *area) {
        return {area->verticalScrollBar()->sizeHint().width(),
                area->horizontalScrollBar()->sizeHint().height()};
    }

    // Moves the window as little as possible for its frame to lie inside
    // `available`; a window with a stored position keeps it instead.
    void keepFrameInside(QRect available, QMargins frame, QSize clientSize) {
        const QSize frameSize =
            clientSize + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        const QPoint at = frameTopLeft(window_, frame);
        // The top left wins where the frame is larger than the area.
        const QPoint inside(
            std::max(available.left(), std::min(at.x(), available.right() + 1 - frameSize.width())),
            std::max(available.top(),
                     std::min(at.y(), available.bottom() + 1 - frameSize.height())));
        if (inside != at) {
            window_->move(window_->pos() + (inside - at));
        }
    }

    // Moves the window's content, every control at its place and in its
    // keyboard order, into a scroll area that fills the client area.
    void putContentInScrollArea() {
        QWidget *focused = window_->focusWidget();
        scrollArea_ = new QScrollArea(window_);
        scrollArea_->setObjectName(QStringLiteral("windowScrollArea"));
        scrollArea_->setFrameShape(QFrame::NoFrame);
        scrollArea_->setFocusPolicy(Qt::NoFocus);
        if (auto *mainWindow = qobject_cast<QMainWindow *>(window_)) {
            // The menu bar stays above the scroll area.
            scrollArea_->setWidget(mainWindow->takeCentralWidget());
            mainWindow->setCentralWidget(scrollArea_);
            sizeConstraint_ = mainWindow->layout()->sizeConstraint();
            mainWindow->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        } else {
            const auto controls = window_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            auto *content = new QWidget;
            content->setFixedSize(fullSize_);
            scrollArea_->setWidget(content);
            // Within the same window, a new parent keeps the keyboard order;
            // taking them in stacking order keeps which is drawn on top.
            for (QWidget *control : controls) {
                if (control == scrollArea_ || control->isWindow()) {
                    continue;
                }
                const bool hidden = control->isHidden();
                control->setParent(content);
                control->setVisible(!hidden);
            }
            auto *layout = new QVBoxLayout(window_);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(scrollArea_);
        }
        scrollArea_->widget()->installEventFilter(new WholeDevicePixelOffset(scrollArea_));
        // The layout now gives the least size: the scroll area's.
        window_->setMinimumSize(0, 0);
        if (focused != nullptr) {
            focused->setFocus();
        }
        followFocus_ = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget *, QWidget *now) { showFocusedControl(now); });
    }

    // Undoes putContentInScrollArea(): the content goes back into the window
    // as it was, with its own least and largest size.
    void takeContentOutOfScrollArea() {
        disconnect(followFocus_);
        QWidget *focused = window_->focusWidget();
        if (auto *mainWindow = qobject_cast<QMainWindow *>(window_)) {
            QWidget *content = scrollArea_->takeWidget();
            // Deletes the scroll area.
            mainWindow->setCentralWidget(content);
            content->show();
            mainWindow->layout()->setSizeConstraint(sizeConstraint_);
        } else {
            // Moved while the content is still in the window, which keeps
            // the keyboard order.
            const auto controls =
                scrollArea_->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (QWidget *control : controls) {
                const bool hidden = control->isHidden();
                control->setParent(window_);
                control->setVisible(!hidden);
            }
            delete window_->layout();
            // With the emptied content.
            delete scrollArea_;
        }
        scrollArea_ = nullptr;
        window_->setMinimumSize(minimumSize_);
        window_->setMaximumSize(maximumSize_);
        if (focused != nullptr) {
            focused->setFocus();
        }
    }

    // Scrolls the whole control into view when the keyboard or the program
    // moved the focus to it; a click leaves the view where it is, so the
    // control stays under the mouse until the button is released.
    void showFocusedControl(QWidget *control) {
        QWidget *content = scrollArea_->widget();
        // A hidden window's view is not laid out yet: its Show event comes here.
        if (control == nullptr || !window_->isVisible() || !content->isAncestorOf(control) ||
            QGuiApplication::mouseButtons() != Qt::NoButton) {
            return;
        }
        const QRect place(control->mapTo(content, QPoint(0, 0)), control->size());
        const QSize view = scrollArea_->viewport()->size();
        scrollSpanIntoView(scrollArea_->horizontalScrollBar(), place.x(), place.width(),
                           view.width());
        scrollSpanIntoView(scrollArea_->verticalScrollBar(), place.y(), place.height(),
                           view.height());
    }

    QWidget *window_;
    WindowGrowth growth_;
    std::optional<QPoint> clientOffset_;
    QSize fullSize_;
    QSize minimumSize_;
    QSize maximumSize_;
    QLayout::SizeConstraint sizeConstraint_ = QLayout::SetDefaultConstraint;
    QScrollArea *scrollArea_ = nullptr;
    QMetaObject::Connection followFocus_;
    bool fittedToRealFrame_ = false;
};

} // namespace

void fitWindowToScreen(QWidget *window, WindowGrowth growth,
                       std::optional<QPoint> clientOffsetFromScreen) {
    if (window->findChild<QObject *>(QString::fromLatin1(ScreenFit::kObjectName),
                                     Qt::FindDirectChildrenOnly) == nullptr) {
        new ScreenFit(window, growth, clientOffsetFromScreen);
    }
}
