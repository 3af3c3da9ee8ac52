#include "gui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>

bool makeWindowActive(QWidget *window) {
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowActive(window)) {
        qWarning("%s did not become the active window", qPrintable(window->objectName()));
        return false;
    }
    return true;
}

QString saveScreenshot(QWidget *window, const QString &name) {
    const QString dir = QStringLiteral(SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    window->grab().save(path);
    return path;
}

MessageBoxSeen runClosingMessageBox(const std::function<void()> &action, int timeoutMs) {
    MessageBoxSeen seen;
    const QDeadlineTimer deadline(timeoutMs);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            if (deadline.hasExpired()) {
                poll.stop();
            }
            return;
        }
        poll.stop();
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
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}
