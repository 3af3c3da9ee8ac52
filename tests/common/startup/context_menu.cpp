// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/common/startup/context_menu.h"

#include "tests/support/gui_test_support.h"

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

// Notes that a widget has been sent its context menu event. Seen from the
// test's loop, whatever the widget does with the event is done by then.
class ContextMenuEventWatch : public QObject {
public:
    explicit ContextMenuEventWatch(QWidget *widget) : widget_(widget) {
        widget_->installEventFilter(this);
    }
    ~ContextMenuEventWatch() override { widget_->removeEventFilter(this); }
    ContextMenuEventWatch(const ContextMenuEventWatch &) = delete;
    ContextMenuEventWatch &operator=(const ContextMenuEventWatch &) = delete;

    [[nodiscard]] bool seen() const { return seen_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == widget_ && event->type() == QEvent::ContextMenu) {
            seen_ = true;
        }
        return false;
    }

private:
    QWidget *widget_;
    bool seen_ = false;
};

} // namespace

QStringList contextMenuTexts(QWidget *widget) {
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
    // appear only after the click has returned: the event decides.
    QWidget *window = widget->window();
    const auto rightClick = [widget, window] {
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          widget->mapTo(window, widget->rect().center()));
    };
    const ContextMenuEventWatch watch(widget);
    // Settled once a whole pass of the event loop has run after the event
    // without a menu: a menu the widget opens later, through a posted event,
    // is open by then.
    int passesWithoutMenu = 0;
    const auto settled = [&watch, &passesWithoutMenu] {
        const bool menuOpen = QApplication::activePopupWidget() != nullptr;
        passesWithoutMenu = watch.seen() && !menuOpen ? passesWithoutMenu + 1 : 0;
        return passesWithoutMenu > 1;
    };
    runWhilePolling(rightClick, readAndClose, settled,
                    QStringLiteral("a right click on %1 to open a context menu or none")
                        .arg(QString::fromLatin1(widget->metaObject()->className())));
    return texts;
}

QStringList lineEditContextMenuTexts() {
    QLineEdit edit;
    edit.setText(QStringLiteral("10"));
    edit.show();
    if (!waitUntilExposed(&edit)) {
        return {};
    }
    return contextMenuTexts(&edit);
}
