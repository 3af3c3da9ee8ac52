// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/support/window_fit_checks.h"

#include "tests/support/gui_test_support.h"
#include "tests/support/gui_waits.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

// Compares shown windows with the screen they are on and returns what it finds as lines of text,
// an empty list when nothing is wrong. The checks measure the frame with frameOnScreen and reach
// the scrolled content through contentScrollArea; visibilityProblems also serves
// openingViewProblems and tabProblems for single controls. WINDOW_FIT_SCREEN and QT_SCALE_FACTOR
// from the environment both choose the line of the table and name the pictures. tabProblems and
// growthProblems change the window's focus, scrolling or size and wait for the effect, so the
// window has to be on screen by then.
QString describe(const QRect &r) {
    return QStringLiteral("(%1, %2) %3 × %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString describe(const QSize &s) {
    return QStringLiteral("%1 × %2").arg(s.width()).arg(s.height());
}

// The control's rectangle, in its window, cut by every ancestor's rectangle.
QRect uncoveredPart(const QWidget *control) {
    // Starts in the control's own coordinates. Each pass below moves the rectangle into the
    // parent's coordinates and only then cuts it, since pos() counts from the parent. A control
    // 100 wide at x 250 in a parent 300 wide keeps 50 of its width.
    QRect part(QPoint(0, 0), control->size());
    // A widget without a parent is a window, so the loop ends before parentWidget() could be null.
    // For a window itself the result is its whole rectangle.
    for (const QWidget *w = control; !w->isWindow(); w = w->parentWidget()) {
        part.translate(w->pos());
        part &= QRect(QPoint(0, 0), w->parentWidget()->size());
    }
    return part;
}

#ifdef Q_OS_WIN
QString describe(const RECT &r) {
    return QStringLiteral("(%1, %2) to (%3, %4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

// The frame as Windows itself has placed it (GetWindowRect, the title bar and
// borders Wine draws included), against the work area of its monitor, both in
// device pixels: Qt's frameGeometry() is Qt's own idea of the frame.
QStringList nativeFrameProblems(QWidget *window) {
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    RECT frame{};
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size of the structure is filled in first.
    monitor.cbSize = sizeof(monitor);
    // Both calls return 0 on failure. One problem is reported then, as the zeroed rectangles would
    // make the edge tests below meaningless.
    if (GetWindowRect(hwnd, &frame) == 0 ||
        GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor) == 0) {
        return {QStringLiteral("Windows gave no frame or work area for the window")};
    }
    const RECT &work = monitor.rcWork;
    RECT client{};
    // A client rectangle starts at (0, 0), so its right and bottom are the width and height. Its
    // place on the screen has to come from ClientToScreen.
    GetClientRect(hwnd, &client);
    POINT clientTopLeft{0, 0};
    ClientToScreen(hwnd, &clientTopLeft);
    const QRect qtFrame = window->frameGeometry();
    const qreal ratio = window->devicePixelRatio();
    const QString seen =
        QStringLiteral("frame %1, client area %2 × %3 at (%4, %5), Qt's frame %6 at ratio %7")
            .arg(describe(frame))
            .arg(client.right)
            .arg(client.bottom)
            .arg(clientTopLeft.x)
            .arg(clientTopLeft.y)
            .arg(describe(qtFrame))
            .arg(ratio);
    // Logged whether or not an edge is at fault, so the measurements of a passing run can be
    // compared with those of a failing one.
    qInfo("%s: %s; work area %s", qPrintable(window->objectName()), qPrintable(seen),
          qPrintable(describe(work)));
    QStringList problems;
    // Tests one edge at a time, so a frame that is too large on two sides gives two lines, each
    // naming its side.
    const auto edge = [&problems, &seen, &work](const char *name, bool inside) {
        if (!inside) {
            problems << QStringLiteral("the %1 edge of the window's frame lies outside the work "
                                       "area %2 (Windows' own, device pixels: %3)")
                            .arg(QLatin1String(name), describe(work), seen);
        }
    };
    edge("left", frame.left >= work.left);
    edge("top", frame.top >= work.top);
    // The right and bottom of a RECT lie one past the last pixel, in the frame and in the work
    // area alike, so equal values are still inside.
    edge("right", frame.right <= work.right);
    edge("bottom", frame.bottom <= work.bottom);
    return problems;
}
#endif

// The frame around the window, in the screen's coordinates: on Windows the
// smallest rectangle of whole pixels holding the frame Windows drew (screens
// start at device pixel 0 here), elsewhere Qt's.
QRect frameOnScreen(QWidget *window) {
#ifdef Q_OS_WIN
    RECT frame{};
    // When Windows gives no rectangle, the code falls through to Qt's frame below.
    if (GetWindowRect(reinterpret_cast<HWND>(window->winId()), &frame) != 0) {
        const qreal ratio = window->devicePixelRatio();
        // The left and top edges round down, so a pixel covered in part counts as covered: device
        // pixel 101 at ratio 1.25 is 80.8 and becomes 80.
        const auto down = [ratio](long pixels) {
            return static_cast<int>(std::floor(static_cast<qreal>(pixels) / ratio));
        };
        // The right and bottom edges round up for the same reason: 1279 at ratio 1.25 is 1023.2
        // and becomes 1024.
        const auto up = [ratio](long pixels) {
            return static_cast<int>(std::ceil(static_cast<qreal>(pixels) / ratio));
        };
        // This QRect constructor takes the last pixel inside, while a RECT ends one past it, hence
        // the - 1: the 1024 above makes right() 1023.
        return QRect(QPoint(down(frame.left), down(frame.top)),
                     QPoint(up(frame.right) - 1, up(frame.bottom) - 1));
    }
#endif
    return window->frameGeometry();
}

} // namespace

QString screenDescription() {
    // Only the exact text "1" counts; an unset variable reads as an empty string and means no
    // window manager.
    const bool framed = qEnvironmentVariable("WINDOW_FIT_FRAMED") == QLatin1String("1");
    return QStringLiteral("%1_at_%2%3")
        .arg(qEnvironmentVariable("WINDOW_FIT_SCREEN"),
             qEnvironmentVariable("QT_SCALE_FACTOR").replace(u'.', u'_'),
             framed ? QStringLiteral("_with_window_manager") : QString());
}

void saveFitPictureIfAsked(QWidget *window, const QString &name) {
    saveScreenshotIfAsked(window, name + u'_' + screenDescription());
}

// The table is searched by text, not by number: a scale of "1.5" does not match a cell with
// "1.50". Windows are found by their header, so the order of the table's window columns does not
// matter.
void addRowsFromFitTable(const std::vector<TableColumn> &columns) {
    // Qt Test needs the columns before the first row, and the fault rows need them too, so they
    // are added before anything can go wrong.
    QTest::addColumn<QString>("window");
    QTest::addColumn<FitOutcome>("outcome");
    // Returns nothing, so that `return fault(...)` can add the row and leave the function in one
    // statement.
    const auto fault = [](const QString &what) {
        QTest::newRow(qPrintable(what)) << QString() << FitOutcome::Fits;
    };
    QFile table(QStringLiteral(WINDOW_FIT_TABLE_PATH));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return fault(QStringLiteral("no window-fit table at %1").arg(table.fileName()));
    }
    const QString screen = qEnvironmentVariable("WINDOW_FIT_SCREEN");
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
    QStringList header;
    const QStringList lines = QString::fromUtf8(table.readAll()).split(u'\n');
    for (const QString &line : lines) {
        // Comments start with "#"; the first other line is the header.
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        QStringList cells = line.split(u',');
        for (QString &cell : cells) {
            cell = cell.trimmed();
        }
        // A later line must have as many cells as the header, so that an index found in the header
        // is also valid in the line. A line of another length is passed over like one for another
        // screen.
        if (header.isEmpty()) {
            header = cells;
        } else if (cells.size() == header.size() && cells[0] == screen && cells[1] == scale) {
            for (const TableColumn &column : columns) {
                // A window missing from the header gives -1 and so an empty word, which the next
                // test turns into a fault.
                const qsizetype at = header.indexOf(QString::fromUtf8(column.header));
                const QString word = at < 0 ? QString() : cells[at];
                // Rows already added for earlier windows stay, so those tests still run beside the
                // fault row.
                if (word != QLatin1String("fits") && word != QLatin1String("scrolls")) {
                    return fault(
                        QStringLiteral("the window-fit table has \"%1\" for %2 at %3 on %4")
                            .arg(word, QString::fromUtf8(column.header), scale, screen));
                }
                QTest::newRow(column.header)
                    << QString::fromLatin1(column.objectName)
                    << (word == QLatin1String("fits") ? FitOutcome::Fits : FitOutcome::Scrolls);
            }
            // The first matching line decides; a second one for the same screen and scale is not
            // read.
            return;
        }
    }
    fault(QStringLiteral("the window-fit table has no line for %1 at %2").arg(screen, scale));
}

QStringList outcomeProblems(QWidget *window, FitOutcome expected) {
    // A null pointer here means that the window does not scroll; the scroll area's presence is the
    // whole difference between the two outcomes.
    const QScrollArea *area = contentScrollArea(window);
    if (expected == FitOutcome::Fits) {
        return area == nullptr ? QStringList()
                               : QStringList{QStringLiteral("the window scrolls, yet should fit")};
    }
    if (area == nullptr) {
        return {QStringLiteral("the window fits, yet should scroll")};
    }
    QStringList problems;
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = frameOnScreen(window);
    const QScrollBar *across = area->horizontalScrollBar();
    // right() is the last pixel inside for both rectangles, so they compare directly: an area 1024
    // wide from x 0 ends at 1023, and so must the frame. A hidden bar asks nothing of its axis.
    if (across->isVisible() && frame.right() != available.right()) {
        problems << QStringLiteral("a horizontal scroll bar (range %1), yet the frame ends "
                                   "at x %2 of %3")
                        .arg(across->maximum())
                        .arg(frame.right())
                        .arg(available.right());
    }
    const QScrollBar *down = area->verticalScrollBar();
    if (down->isVisible() && frame.bottom() != available.bottom()) {
        problems << QStringLiteral("a vertical scroll bar (range %1), yet the frame ends "
                                   "at y %2 of %3")
                        .arg(down->maximum())
                        .arg(frame.bottom())
                        .arg(available.bottom());
    }
    return problems;
}

QScrollArea *contentScrollArea(QWidget *window) {
    // Searches children at every depth. Lists and text boxes that scroll by themselves derive from
    // QAbstractScrollArea, not QScrollArea, and are not found.
    return window->findChild<QScrollArea *>();
}

QStringList frameProblems(QWidget *window, QSize fullClientSize) {
    QStringList problems;
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = frameOnScreen(window);
    if (!available.contains(frame)) {
        problems << QStringLiteral("frame %1 outside the available area %2")
                        .arg(describe(frame), describe(available));
    }
#ifdef Q_OS_WIN
    // Adds Windows' own comparison in device pixels, which is free of the rounding in
    // frameOnScreen.
    problems << nativeFrameProblems(window);
#endif
    const QSize size = window->size();
    // The client width is compared with the full width, but the frame's edge with the screen's. A
    // window 800 wide of a full 900 passes only if its frame ends at the last available column;
    // one with its full width may end anywhere inside.
    if (size.width() < fullClientSize.width() && frame.right() != available.right()) {
        problems << QStringLiteral("width %1 of %2, yet the frame ends at x %3 of %4")
                        .arg(size.width())
                        .arg(fullClientSize.width())
                        .arg(frame.right())
                        .arg(available.right());
    }
    if (size.height() < fullClientSize.height() && frame.bottom() != available.bottom()) {
        problems << QStringLiteral("height %1 of %2, yet the frame ends at y %3 of %4")
                        .arg(size.height())
                        .arg(fullClientSize.height())
                        .arg(frame.bottom())
                        .arg(available.bottom());
    }
    return problems;
}

QStringList visibilityProblems(QWidget *control) {
    QSize room = control->size();
    if (const QScrollArea *area = contentScrollArea(control->window());
        area != nullptr && area->isAncestorOf(control)) {
        // Takes the smaller size on each axis by itself: a control of 500 × 30 in a view of 300 ×
        // 200 has to show 300 × 30. A control outside the scroll area must show its whole size.
        room = room.boundedTo(area->viewport()->size());
    }
    const QRect seen = uncoveredPart(control);
    // Only the sizes are compared, so for a control larger than the view it does not matter which
    // part is showing.
    if (seen.size() != room) {
        return {QStringLiteral("%1 (%2) shows only %3 of it")
                    .arg(control->objectName(), describe(control->size()), describe(seen))};
    }
    return {};
}

QStringList openingViewProblems(QWidget *window) {
    // This is the focus control the window remembers for itself, which it has even while another
    // window is active.
    QWidget *focused = window->focusWidget();
    if (focused == nullptr) {
        return {QStringLiteral("no control has the focus")};
    }
    QStringList problems = visibilityProblems(focused);
    if (const QScrollArea *area = contentScrollArea(window)) {
        // Measured from the content's corner, which scrolling does not move. The result is thus
        // the control's place in the view as it would be with both bars at 0.
        const QRect place(focused->mapTo(area->widget(), QPoint(0, 0)), focused->size());
        const QPoint scrolled(area->horizontalScrollBar()->value(),
                              area->verticalScrollBar()->value());
        if (QRect(QPoint(0, 0), area->viewport()->size()).contains(place) &&
            scrolled != QPoint(0, 0)) {
            problems << QStringLiteral("%1 is in view at the top left, yet the view is at (%2, %3)")
                            .arg(focused->objectName())
                            .arg(scrolled.x())
                            .arg(scrolled.y());
        }
    }
    return problems;
}

// `order` must not be empty, and its last name must belong to a child of the window. Starting from
// the last control makes the first Tab wrap round to the first.
QStringList tabProblems(QWidget *window, const QStringList &order, bool backwards) {
    QStringList problems;
    auto *start = window->findChild<QWidget *>(order.last());
    start->setFocus(Qt::OtherFocusReason);
    if (!waitForFocus(start)) {
        return {QStringLiteral("the focus did not go to %1").arg(order.last())};
    }
    // Giving the focus may have scrolled the view. From the top left, a control further down comes
    // into view only if Tab scrolls to it.
    if (QScrollArea *area = contentScrollArea(window)) {
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
    }
    QStringList sequence = order;
    // Shift+Tab from the last control reaches the one before it first and the last one at the end.
    // For A, B, C the reversed C, B, A becomes B, A, C once its first name is moved to the end.
    if (backwards) {
        std::reverse(sequence.begin(), sequence.end());
        sequence.move(0, sequence.size() - 1);
    }
    for (const QString &name : sequence) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        const auto reached = [&name] {
            return QApplication::focusWidget() != nullptr &&
                   QApplication::focusWidget()->objectName() == name;
        };
        if (!waitUntil(reached, QStringLiteral("Tab to reach %1").arg(name))) {
            const QWidget *now = QApplication::focusWidget();
            problems << QStringLiteral("Tab went to %1, not %2")
                            .arg(now != nullptr ? now->objectName() : QStringLiteral("nothing"),
                                 name);
            // After one wrong stop each later name would be off as well, so only the first is
            // reported.
            break;
        }
        problems << visibilityProblems(QApplication::focusWidget());
    }
    return problems;
}

QStringList growthProblems(QWidget *window, QSize fullClientSize, bool limited) {
    const QSize before = window->size();
    // Twice the screen or twice the full size, whichever is larger on each axis, so a limit has to
    // show itself. A screen of 1024 × 768 and a full size of 600 × 900 ask for 2048 × 1800.
    const QSize asked = (window->screen()->geometry().size() * 2).expandedTo(fullClientSize * 2);
    window->resize(asked);
    QStringList problems;
    // A limited window stops at its full size, plus the scroll bars it needed
    // and, at a fractional scale, a pixel that a window manager's steps in
    // device pixels may take off again.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const qreal ratio = window->devicePixelRatio();
    // A whole ratio such as 2 allows no extra pixel, 1.25 allows one.
    const int step = ratio == std::floor(ratio) ? 0 : 1;
    // With bars of 16 and a step of 1, a full width of 600 accepts any width from 600 to 617.
    const QSize most = fullClientSize + QSize(bar + step, bar + step);
    const auto grown = [&] {
        const QSize now = window->size();
        if (!limited) {
            return now == asked;
        }
        return now.width() >= fullClientSize.width() && now.height() >= fullClientSize.height() &&
               now.width() <= most.width() && now.height() <= most.height();
    };
    if (!waitUntil(grown, QStringLiteral("the window to grow to %1").arg(describe(asked)))) {
        problems << QStringLiteral("asked for %1, the window became %2 (full size %3)")
                        .arg(describe(asked), describe(window->size()), describe(fullClientSize));
    }
    if (const QScrollArea *area = contentScrollArea(window)) {
        const QWidget *content = area->widget();
        // The content's geometry is relative to the viewport, so content that is scrolled away
        // from the corner fails here just as content that is too large does.
        if (!QRect(QPoint(0, 0), area->viewport()->size()).contains(content->geometry())) {
            problems << QStringLiteral("at %1 the content %2 is not whole in the view %3")
                            .arg(describe(window->size()), describe(content->geometry()),
                                 describe(area->viewport()->size()));
        }
    }
    // Done even when the growth failed, so that a check that follows starts from the old size.
    window->resize(before);
    if (!waitUntil([window, before] { return window->size() == before; },
                   QStringLiteral("the window to go back to %1").arg(describe(before)))) {
        problems << QStringLiteral("the window did not go back to %1").arg(describe(before));
    }
    return problems;
}
