#include "gui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QInputMethodEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

bool makeWindowActive(QWidget *window) {
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowActive(window)) {
        qWarning("%s did not become the active window", qPrintable(window->objectName()));
        return false;
    }
    return true;
}

void typeText(QWidget *entry, const QString &text) {
    for (const char32_t codePoint : text.toUcs4()) {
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

void sendCloseFromTitleBar(QWidget *window) {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        qFatal("sendCloseFromTitleBar needs the xcb platform");
    }
    xcb_connection_t *connection = x11->connection();
    const auto atom = [connection](const char *name) {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t value = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return value;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

std::optional<std::uint32_t> seedOfRandomRun(const char *name, std::uint32_t fallback) {
    const QString given = qEnvironmentVariable(name);
    bool ok = true;
    const std::uint32_t seed = given.isEmpty() ? fallback : given.toUInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    qInfo("seed %u (%s=%u repeats this run)", seed, name, seed);
    return seed;
}

QString saveScreenshot(QWidget *window, const QString &name) {
    const QString dir = QStringLiteral(SCREENSHOT_DIR);
    QDir().mkpath(dir);
    QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    window->grab().save(path);
    return path;
}

void runWhilePolling(const std::function<void()> &action, const std::function<bool()> &handle,
                     int timeoutMs, PollEnd end) {
    const QDeadlineTimer deadline(timeoutMs);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (handle() || deadline.hasExpired()) {
            poll.stop();
        }
    });
    poll.start();
    action();
    if (end == PollEnd::WhenHandled) {
        while (poll.isActive()) {
            QTest::qWait(10);
        }
    }
    poll.stop();
}

MessageBoxSeen runClosingMessageBox(const std::function<void()> &action, int timeoutMs) {
    MessageBoxSeen seen;
    const auto readAndClose = [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return false;
        }
        seen.shown = true;
        seen.modal = box->isModal();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        const auto buttons = box->buttons();
        for (const QAbstractButton *button : buttons) {
            seen.buttons << button->text();
        }
        if (!buttons.isEmpty()) {
            QTest::mouseClick(buttons.first(), Qt::LeftButton);
        } else {
            box->reject();
        }
        return true;
    };
    runWhilePolling(action, readAndClose, timeoutMs, PollEnd::WithAction);
    return seen;
}

QRect scrollBarPart(const QScrollBar *bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}
