// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// On Windows another program can keep the clipboard open, and then nothing
// can be put on it: "复制" and "全部复制" then say so, and the clipboard keeps
// what it held. (X11 has no such lock: any program may take the clipboard at
// any time, so this test is Windows' alone.)

#include "kestrum/results/results_copy_menu.h"
#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

namespace {

// What the other program put on the clipboard (clipboard_holder.cpp).
const QString kBefore = QStringLiteral("剪贴板原有的文字");

// The copy the user asks for.
enum class Copy {
    CtrlC,   // Ctrl+C in the list: the current line
    AllLines // "全部复制"
};

} // namespace

Q_DECLARE_METATYPE(Copy)

class ResultsClipboardHeldTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    void heldClipboardIsReported_data();
    void heldClipboardIsReported();
};

void ResultsClipboardHeldTest::heldClipboardIsReported_data() {
    QTest::addColumn<Copy>("copy");
    QTest::newRow("Ctrl+C") << Copy::CtrlC;
    QTest::newRow("全部复制") << Copy::AllLines;
}

void ResultsClipboardHeldTest::heldClipboardIsReported() {
    QFETCH(Copy, copy);
    KestrumDriver window;
    window.type(QStringLiteral("10"));
    window.click(QStringLiteral("Command1"));
    QCOMPARE(window.results(),
             (QStringList{QStringLiteral(" 10= 3+ 7"), QStringLiteral(" 10= 5+ 5")}));
    QAbstractItemView *view = window.l1();
    view->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(view));

    QProcess holder;
    // Ended whatever the test's outcome, so no clipboard stays held.
    const auto endHolder = qScopeGuard([&holder] {
        if (holder.state() != QProcess::NotRunning) {
            holder.kill();
            holder.waitForFinished();
        }
    });
    holder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/" CLIPBOARD_HOLDER));
    VERIFY_WAITED(waitUntil([&holder] { return holder.canReadLine(); },
                            QStringLiteral("the clipboard holder to say it holds the clipboard")));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));

    const MessageBoxSeen box = runClosingMessageBox(
        [view, copy] {
            if (copy == Copy::CtrlC) {
                QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
            } else {
                kestrum::copyAllLines(*view);
            }
        },
        QStringLiteral("a copy while another program holds the clipboard"));
    holder.write("\n");
    holder.closeWriteChannel();
    VERIFY_WAITED(waitUntil([&holder] { return holder.state() == QProcess::NotRunning; },
                            QStringLiteral("the clipboard holder to end")));
    QCOMPARE(holder.exitCode(), 0);

    QVERIFY(box.shown);
    QCOMPARE(box.text, QStringLiteral("剪贴板正被其他程序占用，未能复制，请稍后再试。"));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("确定")});
    // Nothing was copied: the clipboard holds the other program's text.
    QCOMPARE(QGuiApplication::clipboard()->text(), kBefore);
}

QTEST_MAIN(ResultsClipboardHeldTest)
#include "kestrum_results_clipboard_held_test.moc"
