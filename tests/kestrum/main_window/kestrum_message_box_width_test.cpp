// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The two messages' boxes are wide enough for a window manager to show the
// caption "Kestrum" whole beside its title-bar buttons, and show the same
// text, the single button "确定", no icon and the same height as before.

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// The size a message box of the program's kind takes for `text` when
// nothing widens it.
QSize plainBoxSize(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("哥德巴赫猜想"), text,
                    QMessageBox::NoButton);
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.show();
    const QSize size = box.size();
    box.hide();
    return size;
}

} // namespace

class MessageBoxWidthTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    void boxHasRoomForItsCaption_data();
    void boxHasRoomForItsCaption();
};

void MessageBoxWidthTest::boxHasRoomForItsCaption_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("odd number on 验证1") << "7"
                                         << "Command1"
                                         << "请重新输入>=6的偶数";
    QTest::newRow("prime on 验证2") << "7"
                                    << "Command3"
                                    << "该自然数是素数，请重新输入下一个自然数！";
    QTest::newRow("beyond the limit") << "1e9"
                                      << "Command1"
                                      << "请重新输入<=16777216的数";
}

void MessageBoxWidthTest::boxHasRoomForItsCaption() {
    QFETCH(QString, entry);
    QFETCH(QString, button);
    QFETCH(QString, message);
    KestrumDriver window;
    window.type(entry);
    QPushButton *target = window.button(button);
    const MessageBoxSeen seen =
        runClosingMessageBox([target] { QTest::mouseClick(target, Qt::LeftButton); },
                             QStringLiteral("a click on %1 to show its message box").arg(button),
                             // For a person to look at, when asked: the picture asserts nothing.
                             [](QMessageBox *box) {
                                 saveScreenshotIfAsked(box, QStringLiteral("kestrum_message_box"));
                             });
    QVERIFY2(seen.shown, "no message box");
    QCOMPARE(seen.title, QStringLiteral("哥德巴赫猜想"));
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});

    // The caption as a title bar sets it, in its bold font, centred between
    // a window icon and three buttons on each side, each at least as wide as
    // the font is high (a box only as wide as its text is cut by openbox).
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int needed = title.horizontalAdvance(seen.title) + 8 * title.height();
    QVERIFY2(seen.size.width() >= needed,
             qPrintable(QStringLiteral("%1 < %2").arg(seen.size.width()).arg(needed)));
    const QSize plain = plainBoxSize(message);
    QCOMPARE(seen.size.height(), plain.height());
    QVERIFY(seen.size.width() >= plain.width());
}

QTEST_MAIN(MessageBoxWidthTest)
#include "kestrum_message_box_width_test.moc"
