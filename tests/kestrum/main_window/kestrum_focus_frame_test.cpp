// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The photograph and the results list show that they hold the keyboard
// focus, as the other controls do: moved there with Tab, each is drawn with
// a focus frame, and drawn as before once the focus moves on.

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace {

// Where the focus frame of the control is drawn, in its own coordinates:
// around the photograph's contents, around the list's rows, or around the
// list's focused row once it has one.
QRect expectedFrame(const QWidget *target) {
    const auto *list = qobject_cast<const QAbstractItemView *>(target);
    if (list == nullptr) {
        return target->contentsRect();
    }
    const QRect rows = list->viewport()->geometry();
    const QRect row = list->visualRect(list->currentIndex());
    return row.isValid() ? row.translated(rows.topLeft()) : rows;
}

// What is wrong with the focus frame, empty when nothing is: the pixels in
// which `focused` differs from `unfocused` must lie within `frame` (to within
// two pixels, for a frame drawn with rounded, smoothed corners; a style may
// tint what it encloses) and must cross the middle of each of its four sides.
QString problemWithFrame(const QImage &unfocused, const QImage &focused, const QRect &frame) {
    constexpr int kBand = 2;
    const QRect outer = frame.adjusted(-kBand, -kBand, kBand, kBand);
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    const QPoint middle = frame.center();
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y)) {
                continue;
            }
            if (!outer.contains(x, y)) {
                return QStringLiteral("pixel (%1, %2) changed outside the frame").arg(x).arg(y);
            }
            left = left || (y == middle.y() && x <= frame.left() + kBand);
            right = right || (y == middle.y() && x >= frame.right() - kBand);
            top = top || (x == middle.x() && y <= frame.top() + kBand);
            bottom = bottom || (x == middle.x() && y >= frame.bottom() - kBand);
        }
    }
    if (!(left && right && top && bottom)) {
        return QStringLiteral("no frame across the middle of every side of (%1, %2) %3 x %4")
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height());
    }
    return {};
}

// The control as the window shows it, cut from a picture of the whole window.
QImage shownInWindow(const QImage &window, const QWidget *target) {
    return window.copy(QRect(target->mapTo(target->window(), QPoint(0, 0)), target->size()))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

class FocusFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    void focusedControlShowsAFrame_data();
    void focusedControlShowsAFrame();
};

void FocusFrameTest::focusedControlShowsAFrame_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("entry"); // listed with "验证1" first, if any
    QTest::newRow("photograph") << "Picture1" << QString();
    QTest::newRow("empty results list") << "L1" << QString();
    QTest::newRow("results list with lines") << "L1"
                                             << "10";
}

void FocusFrameTest::focusedControlShowsAFrame() {
    QFETCH(QString, control);
    QFETCH(QString, entry);
    KestrumDriver window;
    if (!entry.isEmpty()) {
        window.type(entry);
        window.click(QStringLiteral("Command1"));
        window.type(QString());
    }
    QWidget *target = window.control(control);
    QWidget *form = window.form1();
    const QImage unfocused = shownInWindow(form->grab().toImage(), target);

    // From the entry box, Tab walks to the photograph and on to the list.
    window.text1()->setFocus();
    VERIFY_WAITED(waitForFocus(window.text1()));
    for (int presses = 0; presses < 3 && QApplication::focusWidget() != target; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    VERIFY_WAITED(waitForFocus(target));
    const QImage focused = shownInWindow(form->grab().toImage(), target);
    const QString frameProblem = problemWithFrame(unfocused, focused, expectedFrame(target));
    QVERIFY2(frameProblem.isEmpty(), qPrintable(frameProblem));
    // For a person to look at, when asked: the picture asserts nothing; the
    // checks above assert what it shows.
    saveScreenshotIfAsked(
        form,
        QStringLiteral("kestrum_focus_%1_%2").arg(control, entry.isEmpty() ? "empty" : "lines"));

    QTest::keyClick(target, Qt::Key_Tab);
    VERIFY_WAITED(waitUntil([target] { return QApplication::focusWidget() != target; },
                            QStringLiteral("the focus to leave %1").arg(target->objectName())));
    QCOMPARE(shownInWindow(form->grab().toImage(), target), unfocused);
}

QTEST_MAIN(FocusFrameTest)
#include "kestrum_focus_frame_test.moc"
