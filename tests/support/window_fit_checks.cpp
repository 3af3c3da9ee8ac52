#include "tests/support/window_fit_checks.h"

#include "tests/support/gui_waits.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace {

QString describe(const QRect &r) {
    return QStringLiteral("(%1, %2) %3 × %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString describe(const QSize &s) {
    return QStringLiteral("%1 × %2").arg(s.width()).arg(s.height());
}

// The control's rectangle, in its window, cut by every ancestor's rectangle.
QRect uncoveredPart(const QWidget *control) {
    QRect part(QPoint(0, 0), control->size());
    for (const QWidget *w = control; !w->isWindow(); w = w->parentWidget()) {
        part.translate(w->pos());
        part &= QRect(QPoint(0, 0), w->parentWidget()->size());
    }
    return part;
}

} // namespace

QString screenDescription() {
    return QStringLiteral("%1_at_%2")
        .arg(qEnvironmentVariable("WINDOW_FIT_SCREEN"),
             qEnvironmentVariable("QT_SCALE_FACTOR").replace(u'.', u'_'));
}

QScrollArea *contentScrollArea(QWidget *window) {
    return window->findChild<QScrollArea *>();
}

QStringList frameProblems(QWidget *window, QSize fullClientSize) {
    QStringList problems;
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (!available.contains(frame)) {
        problems << QStringLiteral("frame %1 outside the available area %2")
                        .arg(describe(frame), describe(available));
    }
    const QSize size = window->size();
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
        room = room.boundedTo(area->viewport()->size());
    }
    const QRect seen = uncoveredPart(control);
    if (seen.size() != room) {
        return {QStringLiteral("%1 (%2) shows only %3 of it")
                    .arg(control->objectName(), describe(control->size()), describe(seen))};
    }
    return {};
}

QStringList openingViewProblems(QWidget *window) {
    QWidget *focused = window->focusWidget();
    if (focused == nullptr) {
        return {QStringLiteral("no control has the focus")};
    }
    QStringList problems = visibilityProblems(focused);
    if (const QScrollArea *area = contentScrollArea(window)) {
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

QStringList tabProblems(QWidget *window, const QStringList &order, bool backwards) {
    QStringList problems;
    auto *start = window->findChild<QWidget *>(order.last());
    start->setFocus(Qt::OtherFocusReason);
    if (!waitForFocus(start)) {
        return {QStringLiteral("the focus did not go to %1").arg(order.last())};
    }
    if (QScrollArea *area = contentScrollArea(window)) {
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
    }
    QStringList sequence = order;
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
            break;
        }
        problems << visibilityProblems(QApplication::focusWidget());
    }
    return problems;
}

QStringList growthProblems(QWidget *window, QSize fullClientSize, bool limited) {
    const QSize before = window->size();
    const QSize asked = (window->screen()->geometry().size() * 2).expandedTo(fullClientSize * 2);
    window->resize(asked);
    QStringList problems;
    // A limited window stops at its full size, plus the scroll bars it needed.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize most = fullClientSize + QSize(bar, bar);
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
        if (!QRect(QPoint(0, 0), area->viewport()->size()).contains(content->geometry())) {
            problems << QStringLiteral("at %1 the content %2 is not whole in the view %3")
                            .arg(describe(window->size()), describe(content->geometry()),
                                 describe(area->viewport()->size()));
        }
    }
    window->resize(before);
    if (!waitUntil([window, before] { return window->size() == before; },
                   QStringLiteral("the window to go back to %1").arg(describe(before)))) {
        problems << QStringLiteral("the window did not go back to %1").arg(describe(before));
    }
    return problems;
}
