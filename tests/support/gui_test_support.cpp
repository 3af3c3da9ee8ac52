// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/support/gui_test_support.h"

#ifndef Q_OS_WIN
#include "tests/support/x11_client_message.h"
#endif

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QInputMethodEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdint>
#include <utility>

// Drives widgets with the events a user's input would cause, reads back what the screen shows, and
// takes the settings of a test run from environment variables. Text reaches an entry through
// enterText(), which pastes or retypes it after a click and a select-all, so the old text is
// replaced. runClosingMessageBox() lets an application-wide event filter and a deadline timer work
// while the caller's action is still waiting in its box. Pictures of the screen are cut out in
// device pixels, counted by pixel centres. A seed or part of the run that cannot be read comes
// back as an empty optional, which callers must check.
QImage shownOnScreen(const QWidget *window, const QRect &place, QSize devicePixels) {
    const QImage shown = window->screen()
                             ->grabWindow(window->winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const qreal ratio = window->devicePixelRatio();
    // The first device pixel whose centre lies at or after `at`.
    const auto first = [ratio](int at) { return static_cast<int>(std::ceil(at * ratio - 0.5)); };
    const QPoint start(first(place.left()), first(place.top()));
    // Without a size given, the size depends on where the place starts: at ratio 1.5, a width of 3
    // takes 4 device pixels from 0 but 5 from 1. A caller that needs pictures of equal size passes
    // one.
    if (!devicePixels.isValid()) {
        devicePixels =
            QSize(first(place.right() + 1) - start.x(), first(place.bottom() + 1) - start.y());
    }
    return shown.copy(QRect(start, devicePixels));
}

void typeText(QWidget *entry, const QString &text) {
    // By code points, so that a character outside the basic plane, two QChars long, is committed
    // whole and not as two halves.
    for (const char32_t codePoint : text.toUcs4()) {
        // Printable ASCII goes in as key clicks; all else, control characters included, is
        // committed as an input method would.
        if (codePoint >= 0x20 && codePoint < 0x7f) {
            QTest::keyClick(entry, static_cast<char>(codePoint));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString::fromUcs4(&codePoint, 1));
            QApplication::sendEvent(entry, &commit);
        }
    }
}

namespace {

void clickAndSelectAll(QWidget *entry) {
    QTest::mouseClick(entry, Qt::LeftButton);
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
}

} // namespace

void retypeText(QWidget *entry, const QString &text) {
    clickAndSelectAll(entry);
    QTest::keyClick(entry, Qt::Key_Delete);
    typeText(entry, text);
}

void pasteText(QWidget *entry, const QString &text) {
    clickAndSelectAll(entry);
    // An empty text leaves the clipboard as it was; deleting the selection gives the same result.
    if (text.isEmpty()) {
        QTest::keyClick(entry, Qt::Key_Delete);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
}

void enterText(QWidget *entry, const QString &text, EntryMethod how) {
    if (how == EntryMethod::Pasted) {
        pasteText(entry, text);
    } else {
        retypeText(entry, text);
    }
}

#ifndef Q_OS_WIN
// The windows platform's is in gui_waits_windows.cpp.
void sendCloseFromTitleBar(QWidget *window) {
    // The message a window manager sends when the user clicks the close button, so the request
    // takes the way through the window system.
    sendX11ClientMessage(window, x11Atom("WM_PROTOCOLS"), x11Atom("WM_DELETE_WINDOW"));
}
#endif

std::optional<std::uint32_t> seedOfRandomRun(const char *name, std::uint32_t fallback) {
    const QString given = qEnvironmentVariable(name);
    // Starts true because the fallback is taken without any parsing. A value such as "12x" or "-1"
    // clears it.
    bool ok = true;
    const std::uint32_t seed = given.isEmpty() ? fallback : given.toUInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    qInfo("seed %u (%s=%u repeats this run)", seed, name, seed);
    noteRandomRunSeed(name, seed);
    return seed;
}

std::optional<TestRunPart> partOfTestRun() {
    const QString index = qEnvironmentVariable("GUI_TEST_PART");
    const QString count = qEnvironmentVariable("GUI_TEST_PARTS");
    // Neither variable set means the run is not split. With only one set, the empty other fails to
    // parse and the result is empty.
    if (index.isEmpty() && count.isEmpty()) {
        return TestRunPart{};
    }
    bool indexRead = false;
    bool countRead = false;
    const TestRunPart part{index.toInt(&indexRead), count.toInt(&countRead)};
    // Parts count from 1: 4 of 4 is taken, 0 of 4 and 5 of 4 are refused. The two comparisons
    // together also refuse a count below 1.
    if (!indexRead || !countRead || part.index < 1 || part.index > part.count) {
        return std::nullopt;
    }
    qInfo("part %d of %d", part.index, part.count);
    return part;
}

double scaleFactorOfTestRun() {
    // The percentage goes before Qt's own variable: 150 gives 1.5. With neither set the factor is
    // 1.
    if (const QString percent = qEnvironmentVariable("SCALE_PERCENT_OF_RUN"); !percent.isEmpty()) {
        return percent.toDouble() / 100;
    }
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

namespace {

// Saves `picture` as <build folder>/screenshots/<name>.png; its path, or an
// empty one (and the test failed) when it could not be saved.
QString saveIntoScreenshots(const QImage &picture, const QString &name) {
    const QString dir = QStringLiteral(SCREENSHOT_DIR);
    QDir().mkpath(dir);
    QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!picture.save(path)) {
        // qFail() records the failure without leaving the function; the QFAIL macro returns
        // without a value, which does not fit here.
        QTest::qFail(qPrintable(QStringLiteral("could not save ") + path), __FILE__, __LINE__);
        return {};
    }
    return path;
}

} // namespace

QString saveScreenshot(QWidget *window, const QString &name) {
    return saveIntoScreenshots(window->grab().toImage(), name);
}

void savePictureIfAsked(const QImage &picture, const QString &name) {
    if (testPicturesAsked()) {
        saveIntoScreenshots(picture, name);
    }
}

bool testPicturesAsked() {
    return qEnvironmentVariable("SAVE_TEST_PICTURES") == QLatin1String("1");
}

void saveScreenshotIfAsked(QWidget *window, const QString &name) {
    if (testPicturesAsked()) {
        saveScreenshot(window, name);
    }
}

namespace {

// The message box the program waits in, once it is visible.
QMessageBox *openMessageBox() {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box != nullptr && box->isVisible() ? box : nullptr;
}

// Calls `onExposed` after each expose event of the open message box's window,
// once that event has been handled: when the box has come on the screen.
class MessageBoxExposureWatch : public QObject {
public:
    explicit MessageBoxExposureWatch(std::function<void()> onExposed)
        : onExposed_(std::move(onExposed)) {
        // Installed on the application, since the box and its window need not exist yet when the
        // watch is made.
        qApp->installEventFilter(this);
    }
    ~MessageBoxExposureWatch() override { qApp->removeEventFilter(this); }
    MessageBoxExposureWatch(const MessageBoxExposureWatch &) = delete;
    MessageBoxExposureWatch &operator=(const MessageBoxExposureWatch &) = delete;

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose) {
            const QMessageBox *box = openMessageBox();
            // Expose events go to the QWindow, not to the widget, hence the comparison with the
            // window handle.
            if (box != nullptr && box->windowHandle() == watched) {
                // A filter runs before the event is delivered, so a direct call would come too
                // early. The queued one runs in whatever event loop is then active, the box's own
                // included, and is dropped if the watch is gone by then.
                QMetaObject::invokeMethod(this, onExposed_, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    std::function<void()> onExposed_;
};

} // namespace

MessageBoxSeen runClosingMessageBox(const std::function<void()> &action, const QString &what,
                                    const std::function<void(QMessageBox *)> &whileShown) {
    MessageBoxSeen seen;
    const auto readAndClose = [&seen, &whileShown] {
        QMessageBox *box = openMessageBox();
        // A user sees and clicks the box only once it is on the screen.
        if (seen.shown || box == nullptr || box->windowHandle() == nullptr ||
            !box->windowHandle()->isExposed()) {
            return;
        }
        // Set before `whileShown` runs: should that handle events, a queued call must not read and
        // close the box a second time.
        seen.shown = true;
        seen.modal = box->isModal();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        const auto buttons = box->buttons();
        for (const QAbstractButton *button : buttons) {
            seen.buttons << button->text();
        }
        seen.size = box->size();
        if (whileShown) {
            whileShown(box);
        }
        if (!buttons.isEmpty()) {
            // Comes last, because the click can end the box's event loop and with it the box.
            QTest::mouseClick(buttons.first(), Qt::LeftButton);
        } else {
            box->reject();
        }
    };
    // Must stand before the action starts, as the action may not return until the box is closed.
    const MessageBoxExposureWatch watch(readAndClose);
    // Ends a wait in vain: closes what the action waits in, so that it returns.
    bool expired = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&expired, &what] {
        expired = true;
        failWait(what + QStringLiteral(" to return or show a message box"));
    });
    deadline.start(kWaitDeadlineMs);
    action();
    // A box opened without waiting in it may still be coming on the screen.
    while (!seen.shown && !expired && openMessageBox() != nullptr) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // `shown` is still false here when no box was read; the other fields then hold their defaults.
    return seen;
}

QRect scrollBarPart(const QScrollBar *bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    // Set, not read from the bar: the rectangle holds for vertical bars only. The option is filled
    // by hand because QScrollBar's own initStyleOption() is protected.
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}
