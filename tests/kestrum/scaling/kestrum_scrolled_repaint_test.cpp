// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/gui_waits.h"

#include <QAbstractSlider>
#include <QEvent>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

// The main window on a screen where it opens in its scroll area (1024 × 768
// at 150 %): whatever the screen shows of it after scrolling is what a fresh
// paint of the whole window shows at the same place, down in the content and
// back at the top, with the results list's and the photograph's frames whole:
// wherever the two lie whole in the view, the screen shows them pixel for
// pixel as where it first showed them whole.
class ScrolledRepaintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void scrolledViewIsAFreshPaint_data();
    void scrolledViewIsAFreshPaint();

private:
    // Scrolls the view one step of `action` and waits until the repaint it
    // asks for has reached the screen.
    bool scroll(QAbstractSlider::SliderAction action);
    // What the screen shows of the window's view, in device pixels.
    [[nodiscard]] QImage viewOnScreen() const;
    // The same after a paint of the whole window.
    [[nodiscard]] QImage freshView() const;
    // What the screen shows of `control`, in device pixels; null unless it
    // lies whole in the view.
    [[nodiscard]] QImage controlOnScreen(const QWidget *control) const;

    std::unique_ptr<KestrumDriver> driver_;
    QScrollArea *area_ = nullptr;
};

namespace {

// Counts the repaints asked of a window: the UpdateRequest events Qt posts
// to it for everything it marks to paint or to flush to the screen.
class RepaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        count += event->type() == QEvent::UpdateRequest ? 1 : 0;
        return false;
    }
};

} // namespace

void ScrolledRepaintTest::initTestCase() {
    kestrum::setUpKestrumApplication(*qApp);
    driver_ = std::make_unique<KestrumDriver>();
    area_ = driver_->form1()->findChild<QScrollArea *>();
    QVERIFY2(area_ != nullptr, "the main window opened without its scroll area on this screen");
    QVERIFY(area_->verticalScrollBar()->maximum() > 0);
    // Lines in the results list, whose frame is looked at.
    driver_->type(QStringLiteral("100"));
    driver_->click(QStringLiteral("Command1"));
    // No blinking text cursor in the pictures.
    QPushButton *button = driver_->button(QStringLiteral("Command2"));
    button->setFocus(Qt::OtherFocusReason);
    QVERIFY(waitForFocus(button));
}

bool ScrolledRepaintTest::scroll(QAbstractSlider::SliderAction action) {
    QWidget *window = driver_->form1();
    RepaintCounter counter;
    window->installEventFilter(&counter);
    QScrollBar *bar = area_->verticalScrollBar();
    const int before = bar->value();
    if (action == QAbstractSlider::SliderMove) {
        // Dragging the thumb: the view follows it a pixel at a time.
        bar->setSliderPosition(before + 1);
    } else {
        bar->triggerAction(action);
    }
    const bool moved = bar->value() != before;
    const bool repainted =
        !moved || waitUntil([&counter] { return counter.count > 0; },
                            QStringLiteral("the repaint after scrolling to %1").arg(bar->value()));
    window->removeEventFilter(&counter);
    // The repaint has run once the event that asked for it is handled.
    QCoreApplication::processEvents();
    return repainted && waitForWindowSystem(window);
}

namespace {

// What the screen shows of `widget` in its window, in device pixels: those
// whose centres lie in it.
QImage onScreen(const QWidget *widget) {
    const QWidget *window = widget->window();
    return shownOnScreen(window, QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

} // namespace

QImage ScrolledRepaintTest::viewOnScreen() const {
    return onScreen(area_->viewport());
}

QImage ScrolledRepaintTest::controlOnScreen(const QWidget *control) const {
    const QWidget *view = area_->viewport();
    const QRect place(control->mapTo(view, QPoint(0, 0)), control->size());
    return view->rect().contains(place) ? onScreen(control) : QImage();
}

QImage ScrolledRepaintTest::freshView() const {
    QWidget *window = driver_->form1();
    window->repaint();
    if (!waitForWindowSystem(window)) {
        return {};
    }
    return viewOnScreen();
}

void ScrolledRepaintTest::scrolledViewIsAFreshPaint_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("back");
    QTest::newRow("by the arrows")
        << int(QAbstractSlider::SliderSingleStepAdd) << int(QAbstractSlider::SliderSingleStepSub);
    QTest::newRow("by pages") << int(QAbstractSlider::SliderPageStepAdd)
                              << int(QAbstractSlider::SliderPageStepSub);
    QTest::newRow("to the end at once")
        << int(QAbstractSlider::SliderToMaximum) << int(QAbstractSlider::SliderToMinimum);
    QTest::newRow("dragging the thumb down, then back at once")
        << int(QAbstractSlider::SliderMove) << int(QAbstractSlider::SliderToMinimum);
}

void ScrolledRepaintTest::scrolledViewIsAFreshPaint() {
    QFETCH(int, action);
    QFETCH(int, back);
    QScrollBar *bar = area_->verticalScrollBar();
    bar->setValue(0);
    QVERIFY(waitForWindowSystem(driver_->form1()));
    const QImage top = freshView();
    // The framed controls, as the screen first shows them whole.
    const QList<const QWidget *> framed = {driver_->form1()->findChild<QWidget *>("L1"),
                                           driver_->form1()->findChild<QWidget *>("Picture1")};
    QVERIFY(!framed.contains(nullptr));
    QList<QImage> firstSeen(framed.size());
    QStringList problems;
    const auto compare = [&](const QString &where) {
        const QImage shown = viewOnScreen();
        const QImage fresh = freshView();
        if (shown != fresh) {
            saveScreenshotIfAsked(driver_->form1(),
                                  QStringLiteral("kestrum_scrolled_%1").arg(bar->value()));
            problems << QStringLiteral("%1 (view at %2): the screen differs from a fresh paint")
                            .arg(where)
                            .arg(bar->value());
        }
        for (qsizetype i = 0; i < framed.size(); ++i) {
            const QImage control = controlOnScreen(framed[i]);
            if (control.isNull()) {
                continue;
            }
            if (firstSeen[i].isNull()) {
                firstSeen[i] = control;
            } else if (control != firstSeen[i]) {
                problems << QStringLiteral("%1 (view at %2): %3 looks other than before")
                                .arg(where)
                                .arg(bar->value())
                                .arg(framed[i]->objectName());
            }
        }
    };
    compare(QStringLiteral("at the top"));
    while (bar->value() < bar->maximum() && problems.isEmpty()) {
        QVERIFY(scroll(static_cast<QAbstractSlider::SliderAction>(action)));
        compare(QStringLiteral("going down"));
    }
    saveScreenshotIfAsked(driver_->form1(), QStringLiteral("kestrum_scrolled_down"));
    while (bar->value() > 0 && problems.isEmpty()) {
        QVERIFY(scroll(static_cast<QAbstractSlider::SliderAction>(back)));
        compare(QStringLiteral("going back up"));
    }
    if (problems.isEmpty() && viewOnScreen() != top) {
        problems << QStringLiteral("back at the top, the view differs from the first one");
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(ScrolledRepaintTest)
#include "kestrum_scrolled_repaint_test.moc"
