// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The results list at any length: the real L1 of the main window, behind it a
// model of 200 million lines that computes each line when asked, far past the
// 69.9 million lines whose pixel height overflows an int. Every way of
// scrolling shows the row it should, drawn as that line alone draws it, and
// a click selects the row under the mouse.

#include "kestrum/results/results_view.h"
#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kRows = 200'000'000;
// Where a case starts: past the rows whose pixel offset fits an int.
constexpr int kStartRow = 150'000'000;

QString lineText(int row) {
    return QStringLiteral(" %1= 3+ %2").arg(row).arg(row - 3);
}

// 200 million lines, none of them stored.
class ComputedLines : public QAbstractListModel {
public:
    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : kRows;
    }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole) {
            return {};
        }
        return lineText(index.row());
    }
};

// How the user scrolls.
enum class Way {
    ArrowDown,   // the scroll bar's lower arrow
    ArrowUp,     // its upper arrow
    PageDown,    // the Page Down key
    PageUp,      // the Page Up key
    CtrlEnd,     // Ctrl+End
    CtrlHome,    // Ctrl+Home
    WheelDown,   // the mouse wheel, one notch towards the user
    WheelUp,     // one notch away
    DragToMiddle // the scroll bar's slider dragged to the middle of its groove
};

void turnWheel(QWidget *viewport, int notches) {
    const QPoint at = viewport->rect().center();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

void scroll(kestrum::ResultsView *view, Way way) {
    QScrollBar *bar = view->verticalScrollBar();
    switch (way) {
    case Way::ArrowDown:
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
        break;
    case Way::ArrowUp:
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          scrollBarPart(bar, QStyle::SC_ScrollBarSubLine).center());
        break;
    case Way::PageDown:
        QTest::keyClick(view, Qt::Key_PageDown);
        break;
    case Way::PageUp:
        QTest::keyClick(view, Qt::Key_PageUp);
        break;
    case Way::CtrlEnd:
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        break;
    case Way::CtrlHome:
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        break;
    case Way::WheelDown:
        turnWheel(view->viewport(), -1);
        break;
    case Way::WheelUp:
        turnWheel(view->viewport(), 1);
        break;
    case Way::DragToMiddle: {
        const QRect slider = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
        const QRect groove = scrollBarPart(bar, QStyle::SC_ScrollBarGroove);
        QTest::mousePress(bar, Qt::LeftButton, {}, slider.center());
        QTest::mouseMove(bar, QPoint(slider.center().x(), groove.center().y()));
        QTest::mouseRelease(bar, Qt::LeftButton, {},
                            QPoint(slider.center().x(), groove.center().y()));
        break;
    }
    }
}

// The top row of the view as drawn.
QImage drawnTopRow(const kestrum::ResultsView *view) {
    // Grabbing lays out a view not yet shown: its viewport's size is known after.
    const QImage whole = view->viewport()->grab().toImage();
    return whole.copy(0, 0, whole.width(), view->rowHeight());
}

// The top row of the view as the window shows it, cut from a picture of the
// whole window.
QImage shownTopRow(const kestrum::ResultsView *view) {
    const QWidget *rows = view->viewport();
    const QImage window = view->window()->grab().toImage();
    return window
        .copy(QRect(rows->mapTo(view->window(), QPoint(0, 0)),
                    QSize(rows->width(), view->rowHeight())))
        .convertToFormat(drawnTopRow(view).format());
}

// The columns from the first to the last one holding a pixel that differs
// from `background`, or an empty range when there is none.
std::pair<int, int> inkedColumns(const QImage &image, QRgb background) {
    int first = image.width();
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background) {
                first = std::min(first, x);
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// What is wrong with a drawn row, empty when nothing is: ink of another
// colour than its background (taken at its right end) spans the width that
// the text takes when painted alone in the same font, to within half a
// character.
QString problemWithDrawnRow(const QImage &row, const QString &text, const QFont &font) {
    const auto [first, last] = inkedColumns(row, row.pixel(row.width() - 1, row.height() / 2));
    if (last < 0) {
        return QStringLiteral("nothing drawn for \"%1\"").arg(text);
    }
    QImage alone(row.size(), QImage::Format_RGB32);
    alone.setDevicePixelRatio(row.devicePixelRatio());
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), text.trimmed());
    }
    const auto [aloneFirst, aloneLast] = inkedColumns(alone, qRgb(255, 255, 255));
    const int expected = aloneLast - aloneFirst + 1;
    const int inked = last - first + 1;
    const int character = QFontMetrics(font).averageCharWidth();
    // A line wider than the row (Windows draws this font wider than Linux
    // does) is cut short with an ellipsis: its ink then fills the row.
    const bool tooWide = aloneLast >= alone.width() - character;
    if (tooWide ? inked < row.width() - 3 * character
                : std::abs(inked - expected) > character / 2) {
        return QStringLiteral("ink %1 pixels wide, \"%2\" takes %3")
            .arg(inked)
            .arg(text)
            .arg(expected);
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Way)

class ResultsViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    void scrollsAndSelectsAtAnyLength_data();
    void scrollsAndSelectsAtAnyLength();
};

void ResultsViewTest::scrollsAndSelectsAtAnyLength_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("startRow");
    // The row shown at the top afterwards; -1: the middle, wherever the
    // slider was let go.
    QTest::addColumn<int>("expectedTop");
    constexpr int last = kRows - 1;
    QTest::newRow("arrow down") << Way::ArrowDown << kStartRow << kStartRow + 1;
    QTest::newRow("arrow up") << Way::ArrowUp << kStartRow << kStartRow - 1;
    QTest::newRow("arrow down at the last row stays") << Way::ArrowDown << last << last;
    QTest::newRow("Page Down") << Way::PageDown << kStartRow << kStartRow + 1;
    QTest::newRow("Page Up") << Way::PageUp << kStartRow << kStartRow - 1;
    QTest::newRow("Ctrl+End from the top") << Way::CtrlEnd << 0 << last;
    QTest::newRow("Ctrl+End from far down") << Way::CtrlEnd << kStartRow << last;
    QTest::newRow("Ctrl+Home from the end") << Way::CtrlHome << last << 0;
    QTest::newRow("wheel down") << Way::WheelDown << kStartRow << kStartRow + 1;
    QTest::newRow("wheel up at the end") << Way::WheelUp << last << last - 1;
    QTest::newRow("slider dragged from the top") << Way::DragToMiddle << 0 << -1;
    QTest::newRow("slider dragged from the end") << Way::DragToMiddle << last << -1;
}

void ResultsViewTest::scrollsAndSelectsAtAnyLength() {
    QFETCH(Way, way);
    QFETCH(int, startRow);
    QFETCH(int, expectedTop);
    KestrumDriver window;
    auto *view = window.l1();
    QVERIFY(view != nullptr);
    ComputedLines lines;
    view->setModel(&lines);
    QScrollBar *bar = view->verticalScrollBar();
    QCOMPARE(bar->maximum(), kRows - 1);
    if (way == Way::DragToMiddle) {
        // One row high, L1's slider has no room to move: ten rows give it some.
        view->resize(view->width(), view->height() + 9 * view->rowHeight());
        VERIFY_WAITED(waitUntil([bar] { return bar->maximum() == kRows - 10; },
                                QStringLiteral("the scroll bar to count ten rows in view")));
    }

    // The list scrolled to the starting row, which the keyboard focus holds.
    view->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(view));
    view->setCurrentIndex(lines.index(startRow));
    view->scrollTo(lines.index(startRow), QAbstractItemView::PositionAtTop);
    QCOMPARE(view->topRow(), std::min(startRow, bar->maximum()));

    scroll(view, way);
    if (expectedTop < 0) {
        VERIFY_WAITED(waitUntil([bar] { return !bar->isSliderDown(); },
                                QStringLiteral("the scroll bar's slider to be let go")));
        expectedTop = bar->value();
        QVERIFY2(expectedTop > kRows / 2 - kRows / 10 && expectedTop < kRows / 2 + kRows / 10,
                 qPrintable(QString::number(expectedTop)));
    }
    VERIFY_WAITED(waitUntil([view, expectedTop] { return view->topRow() == expectedTop; },
                            QStringLiteral("row %1 at the top of L1").arg(expectedTop)));
    QCOMPARE(bar->value(), expectedTop);
    const QModelIndex shown = view->indexAt(QPoint(2, 2));
    QCOMPARE(shown.row(), expectedTop);
    QVERIFY(view->visualRect(shown).contains(QPoint(2, 2)));
    QCOMPARE(shown.data().toString(), lineText(expectedTop));

    // A list that holds only that line, in the same window and font, draws
    // the row as L1 draws it; neither has the focus.
    QStringListModel alone({lineText(expectedTop)});
    kestrum::ResultsView reference(view->parentWidget());
    reference.setFont(view->font());
    reference.setVerticalScrollBarPolicy(view->verticalScrollBarPolicy());
    reference.setHorizontalScrollBarPolicy(view->horizontalScrollBarPolicy());
    reference.setModel(&alone);
    reference.resize(view->size());
    window.text1()->setFocus();
    VERIFY_WAITED(
        waitUntil([view] { return !view->hasFocus(); }, QStringLiteral("the focus to leave L1")));
    view->selectionModel()->clearSelection();
    QCOMPARE(drawnTopRow(view), drawnTopRow(&reference));

    // A click on the row selects it, and it is drawn selected.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, view->rowHeight() / 2));
    QCOMPARE(view->selectionModel()->selectedRows(), QModelIndexList{shown});
    QCOMPARE(view->currentIndex(), shown);
    window.text1()->setFocus();
    VERIFY_WAITED(
        waitUntil([view] { return !view->hasFocus(); }, QStringLiteral("the focus to leave L1")));
    reference.selectionModel()->select(alone.index(0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(drawnTopRow(view), drawnTopRow(&reference));
    // The window shows that row: its line, drawn selected.
    const QImage shownRow = shownTopRow(view);
    QCOMPARE(shownRow, drawnTopRow(&reference));
    const QString rowProblem = problemWithDrawnRow(shownRow, lineText(expectedTop), view->font());
    QVERIFY2(rowProblem.isEmpty(), qPrintable(rowProblem));
    QCOMPARE(QColor(shownRow.pixel(shownRow.width() - 1, shownRow.height() / 2)),
             view->palette().color(QPalette::Inactive, QPalette::Highlight));
    // A colour of its own, neither the window's nor the list's (Windows gives
    // a list without the focus the window's grey).
    const QColor selected(shownRow.pixel(shownRow.width() - 1, shownRow.height() / 2));
    QVERIFY(selected != view->palette().color(QPalette::Inactive, QPalette::Window));
    QVERIFY(selected != view->palette().color(QPalette::Inactive, QPalette::Base));
    QVERIFY(selected != view->window()->palette().color(QPalette::Inactive, QPalette::Window));
    if (way == Way::CtrlEnd && startRow == kStartRow) {
        // For a person to look at, when asked: the picture asserts nothing; the
        // checks above assert what it shows.
        saveScreenshotIfAsked(window.form1(), QStringLiteral("kestrum_results_last_of_200m"));
    }
}

QTEST_MAIN(ResultsViewTest)
#include "kestrum_results_view_test.moc"
