// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Reading a context menu however the widget opens it: waiting in it, leaving
// it open, or opening it only after the right click has returned; and no
// texts from a widget that opens none.

#include "tests/common/startup/context_menu.h"
#include "tests/support/gui_test_support.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QWidget>

namespace {

enum class MenuWay { None, Exec, Popup, PopupLater };

// A widget that opens its context menu in one of those ways.
class MenuWidget : public QWidget {
public:
    explicit MenuWidget(MenuWay way) : way_(way) {
        resize(200, 100);
        menu_.addAction(QStringLiteral("撤消(&U)\tCtrl+Z"));
        menu_.addSeparator();
        menu_.addAction(QStringLiteral("&Copy"));
    }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override {
        const QPoint at = event->globalPos();
        switch (way_) {
        case MenuWay::None:
            break;
        case MenuWay::Exec:
            menu_.exec(at);
            break;
        case MenuWay::Popup:
            menu_.popup(at);
            break;
        case MenuWay::PopupLater:
            // Through two posted calls: after the right click has returned.
            QMetaObject::invokeMethod(
                this,
                [this, at] {
                    QMetaObject::invokeMethod(
                        this, [this, at] { menu_.popup(at); }, Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
            break;
        }
    }

private:
    MenuWay way_;
    QMenu menu_;
};

} // namespace

Q_DECLARE_METATYPE(MenuWay)

class ContextMenuTest : public QObject {
    Q_OBJECT

private slots:
    void menuIsReadAndClosed_data();
    void menuIsReadAndClosed();
};

void ContextMenuTest::menuIsReadAndClosed_data() {
    QTest::addColumn<MenuWay>("way");
    QTest::addColumn<QStringList>("texts");
    const QStringList both{QStringLiteral("撤消"), QStringLiteral("Copy")};
    QTest::newRow("menu waited in") << MenuWay::Exec << both;
    QTest::newRow("menu left open") << MenuWay::Popup << both;
    QTest::newRow("menu opened after the click returned") << MenuWay::PopupLater << both;
    QTest::newRow("no menu") << MenuWay::None << QStringList();
}

void ContextMenuTest::menuIsReadAndClosed() {
    QFETCH(MenuWay, way);
    QFETCH(QStringList, texts);
    MenuWidget widget(way);
    widget.show();
    VERIFY_WAITED(waitUntilExposed(&widget));
    QCOMPARE(contextMenuTexts(&widget), texts);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

QTEST_MAIN(ContextMenuTest)
#include "common_context_menu_test.moc"
