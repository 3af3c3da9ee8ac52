#include "context_menu.h"

#include "gui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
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
    const auto readAndClose = [&texts] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return false;
        }
        const auto actions = menu->actions();
        for (const QAction *action : actions) {
            if (!action->isSeparator()) {
                texts << plainText(action->text());
            }
        }
        menu->close();
        return true;
    };
    // Through the window, as the window system delivers it: only that path
    // turns a right button press into a context menu event. The menu may
    // appear only after the click has returned.
    QWidget *window = widget->window();
    const auto rightClick = [widget, window] {
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          widget->mapTo(window, widget->rect().center()));
    };
    runWhilePolling(rightClick, readAndClose, timeoutMs, PollEnd::WhenHandled);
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
