// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The frame a window is fitted with before a window manager has framed it: the
// frame of another framed window of the program, or else a reserve of 32
// pixels for the title bar and 4 for each border; and the fit made again with
// the real frame once the window is active, which takes the window out of its
// scroll area where the real frame leaves room for the whole content. Each
// case runs with a plain window and with a main window (menu bar and central
// widget), on a bare X server (no frames) and under Openbox.

#include "common/screen_fit/screen_fit.h"
#include "tests/support/gui_waits.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

// The room kept for a frame not known yet: 32 pixels for the title bar, 4 for
// each border.
constexpr int kReservedHeight = 32 + 4;
constexpr int kReservedWidth = 4 + 4;

bool underWindowManager() {
    return !qEnvironmentVariableIsEmpty("TEST_WINDOW_MANAGER");
}

QMargins frameOf(const QWidget *window) {
    return window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
}

QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A window of the given full size with two entry boxes, the second, near the
// bottom, focused, fitted to the screen before it is shown, as the programs
// fit theirs: a plain window, or a main window with a menu bar whose central
// widget holds the boxes.
struct FittedWindow {
    std::unique_ptr<QWidget> window;
    QLineEdit *first = nullptr;
    QLineEdit *second = nullptr;
    QSize full;
    // Where the boxes were before the fit.
    QList<QRect> fullPlaces;

    FittedWindow(bool mainWindow, QSize size) : full(size) {
        QWidget *content = nullptr;
        if (mainWindow) {
            auto *main = new QMainWindow;
            main->menuBar()->addMenu(QStringLiteral("File"));
            content = new QWidget;
            main->setCentralWidget(content);
            window.reset(main);
        } else {
            window = std::make_unique<QWidget>();
            content = window.get();
        }
        window->resize(size);
        first = new QLineEdit(content);
        first->setGeometry(10, 10, 120, 24);
        second = new QLineEdit(content);
        second->setGeometry(10, size.height() - 80, 120, 24);
        second->setFocus();
        if (QLayout *layout = window->layout()) {
            // The menu bar takes its place above the central widget.
            layout->activate();
        }
        fullPlaces = places();
        fitWindowToScreen(window.get(), WindowGrowth::UpToFullSize);
    }

    QScrollArea *scrollArea() const { return window->findChild<QScrollArea *>(); }

    // Where the boxes are in the window's client area, scrolled or not.
    QList<QRect> places() const {
        return {QRect(first->mapTo(window.get(), QPoint(0, 0)), first->size()),
                QRect(second->mapTo(window.get(), QPoint(0, 0)), second->size())};
    }

    // Shows the window until it is active, and what
    // fittedToRealFrameProblems() finds then.
    QStringList showAndCheck() const;
};

// Shows a small window until the window manager has framed it, and returns
// its frame; with no window manager, an empty frame.
QMargins frameOfAFramedWindow(QWidget &probe) {
    probe.resize(200, 100);
    probe.show();
    if (!makeWindowActive(&probe)) {
        return {};
    }
    if (underWindowManager()) {
        waitUntil([&probe] { return !frameOf(&probe).isNull(); },
                  QStringLiteral("the window manager to frame a window"));
    }
    return frameOf(&probe);
}

// What must hold once a window is active and fitted with its real frame: it
// scrolls exactly when its full size and that frame do not fit the available
// area; where it fits it has its full size, its boxes at their places and the
// focus where it was, and its frame inside the area.
QStringList fittedToRealFrameProblems(const FittedWindow &w) {
    const QSize full = w.full;
    const QRect available = availableArea();
    const QMargins frame = frameOf(w.window.get());
    const bool fits = full.width() + frame.left() + frame.right() <= available.width() &&
                      full.height() + frame.top() + frame.bottom() <= available.height();
    if (!waitUntil([&] { return (w.scrollArea() == nullptr) == fits; },
                   fits ? QStringLiteral("the window to leave its scroll area")
                        : QStringLiteral("the window to scroll"))) {
        return {QStringLiteral("with a frame of %1 + %2 pixels the window %3")
                    .arg(frame.top())
                    .arg(frame.bottom())
                    .arg(fits ? QStringLiteral("still scrolls") : QStringLiteral("fits"))};
    }
    if (!fits) {
        return {};
    }
    QStringList problems;
    if (w.window->size() != full) {
        problems << QStringLiteral("out of its scroll area at %1 × %2, not %3 × %4")
                        .arg(w.window->width())
                        .arg(w.window->height())
                        .arg(full.width())
                        .arg(full.height());
    }
    if (w.places() != w.fullPlaces) {
        problems << QStringLiteral("the boxes moved");
    }
    if (QApplication::focusWidget() != w.second) {
        problems << QStringLiteral("the focus left the second box");
    }
    if (!available.contains(w.window->frameGeometry())) {
        problems << QStringLiteral("the frame is not inside the available area");
    }
    return problems;
}

QStringList FittedWindow::showAndCheck() const {
    window->show();
    if (!makeWindowActive(window.get())) {
        return {QStringLiteral("the window did not become active")};
    }
    return fittedToRealFrameProblems(*this);
}

} // namespace

class ScreenFitFrameTest : public QObject {
    Q_OBJECT

private slots:
    void keepsRoomForAFrameNotKnownYet_data();
    void keepsRoomForAFrameNotKnownYet();
    void takesTheFrameOfAnotherFramedWindow_data();
    void takesTheFrameOfAnotherFramedWindow();
    void leavesItsScrollAreaForTheRealFrame_data();
    void leavesItsScrollAreaForTheRealFrame();

private:
    static void addWindowKinds();
};

void ScreenFitFrameTest::addWindowKinds() {
    QTest::addColumn<bool>("mainWindow");
    QTest::newRow("plain window") << false;
    QTest::newRow("main window") << true;
}

// With no other window on the screen, the window is fitted with the reserve:
// one 20 pixels lower than the available area opens in a scroll area,
// 36 pixels lower than the area, until the real frame is known.
void ScreenFitFrameTest::keepsRoomForAFrameNotKnownYet_data() {
    addWindowKinds();
}

void ScreenFitFrameTest::keepsRoomForAFrameNotKnownYet() {
    QFETCH(bool, mainWindow);
    const QRect available = availableArea();
    const QSize full(300, available.height() - 20);
    const FittedWindow w(mainWindow, full);

    QVERIFY2(w.scrollArea() != nullptr, "fitted without room for a frame");
    QCOMPARE(w.window->height(), available.height() - kReservedHeight);
    QVERIFY(w.window->width() <= available.width() - kReservedWidth);

    const QStringList problems = w.showAndCheck();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// A window fitted while another window of the program is framed takes that
// window's frame: its height is chosen to fit with exactly one of that frame
// and the reserve.
void ScreenFitFrameTest::takesTheFrameOfAnotherFramedWindow_data() {
    addWindowKinds();
}

void ScreenFitFrameTest::takesTheFrameOfAnotherFramedWindow() {
    if (!underWindowManager()) {
        QSKIP("only a window manager frames a window");
    }
    QFETCH(bool, mainWindow);
    QWidget framed;
    const QMargins frame = frameOfAFramedWindow(framed);
    const int frameHeight = frame.top() + frame.bottom();
    QVERIFY2(frameHeight != kReservedHeight,
             "the window manager's frame is as high as the reserve: the two cannot be told apart");
    const QRect available = availableArea();
    const QSize full(300, available.height() - std::min(frameHeight, kReservedHeight));
    const FittedWindow w(mainWindow, full);

    const bool fitsInFrame = full.height() + frameHeight <= available.height();
    QVERIFY2((w.scrollArea() == nullptr) == fitsInFrame,
             qPrintable(QStringLiteral("fitted as if framed by the reserve, not by the frame "
                                       "(%1 + %2 pixels) of the window on the screen")
                            .arg(frame.top())
                            .arg(frame.bottom())));

    const QStringList problems = w.showAndCheck();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// Under a window manager whose frame is smaller than the reserve, a window
// that fits only with the real frame opens in a scroll area and leaves it once
// it is active, as it was before.
void ScreenFitFrameTest::leavesItsScrollAreaForTheRealFrame_data() {
    addWindowKinds();
}

void ScreenFitFrameTest::leavesItsScrollAreaForTheRealFrame() {
    if (!underWindowManager()) {
        QSKIP("without a window manager keepsRoomForAFrameNotKnownYet leaves the scroll area");
    }
    QFETCH(bool, mainWindow);
    int frameHeight = 0;
    {
        QWidget framed;
        const QMargins frame = frameOfAFramedWindow(framed);
        frameHeight = frame.top() + frame.bottom();
    }
    QVERIFY2(frameHeight < kReservedHeight,
             "the window manager's frame is no lower than the reserve: nothing to leave");
    const QSize full(300, availableArea().height() - frameHeight);
    const FittedWindow w(mainWindow, full);
    QVERIFY2(w.scrollArea() != nullptr, "fitted without room for a frame");

    const QStringList problems = w.showAndCheck();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QVERIFY2(w.scrollArea() == nullptr, "framed higher than the first window: still scrolls");
}

QTEST_MAIN(ScreenFitFrameTest)
#include "common_screen_fit_frame_test.moc"
