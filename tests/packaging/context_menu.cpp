#include "context_menu.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

QString plainText(QString text) {
    text = text.section(QLatin1Char('\t'), 0, 0);
    // "撤消(&U)" and "&Undo" both read without their access key.
    static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)$"));
    text.remove(accessKey);
    return text.remove(QLatin1Char('&'));
}

} // namespace

QStringList contextMenuTexts(QWidget *widget, int timeoutMs) {
    QStringList texts;
    const QDeadlineTimer deadline(timeoutMs);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            if (deadline.hasExpired()) {
                poll.stop();
            }
            return;
        }
        poll.stop();
        const auto actions = menu->actions();
        for (const QAction *action : actions) {
            if (!action->isSeparator()) {
                texts << plainText(action->text());
            }
        }
        menu->close();
    });
    poll.start();
    // Through the window, as the window system delivers it: only that path
    // turns a right button press into a context menu event.
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      widget->mapTo(window, widget->rect().center()));
    // The menu runs its own event loop when the click opens it; if it did not,
    // wait here for it to appear.
    while (poll.isActive()) {
        QTest::qWait(10);
    }
    return texts;
}

QStringList lineEditContextMenuTexts() {
    QLineEdit edit;
    edit.setText(QStringLiteral("10"));
    edit.show();
    if (!QTest::qWaitForWindowExposed(&edit)) {
        return {};
    }
    return contextMenuTexts(&edit);
}
