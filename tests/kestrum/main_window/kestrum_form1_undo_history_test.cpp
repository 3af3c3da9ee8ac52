// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// When the program empties the entry box ("初始化", and "验证2" on a prime),
// the box's undo history goes with the text: Ctrl+Z and redo bring nothing
// back, and the history starts afresh with what the user types next.

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

class Form1UndoHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    void emptiedBoxForgetsItsHistory_data();
    void emptiedBoxForgetsItsHistory();
};

void Form1UndoHistoryTest::emptiedBoxForgetsItsHistory_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<EntryMethod>("how");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    const QString primeMessage = QStringLiteral("该自然数是素数，请重新输入下一个自然数！");
    QTest::newRow("初始化 after typing") << "123" << EntryMethod::Typed << "Command2" << QString();
    QTest::newRow("初始化 after a long paste")
        << QString(100000, u'9') << EntryMethod::Pasted << "Command2" << QString();
    QTest::newRow("验证2 on a prime") << "7" << EntryMethod::Typed << "Command3" << primeMessage;
    QTest::newRow("验证2 on a pasted 0")
        << QString(50000, u'0') << EntryMethod::Pasted << "Command3" << primeMessage;
}

void Form1UndoHistoryTest::emptiedBoxForgetsItsHistory() {
    QFETCH(QString, text);
    QFETCH(EntryMethod, how);
    QFETCH(QString, button);
    QFETCH(QString, message);
    KestrumDriver window;
    QLineEdit *entry = window.text1();
    // Some history first: an earlier entry, replaced.
    window.type(QStringLiteral("10"));
    enterText(entry, text, how);
    QVERIFY(entry->isUndoAvailable());

    const MessageBoxSeen seen = window.clickExpectingMessage(button);
    QCOMPARE(seen.text, message);
    QVERIFY(entry->text().isEmpty());
    VERIFY_WAITED(waitForFocus(entry));
    QVERIFY(!entry->isUndoAvailable());
    QVERIFY(!entry->isRedoAvailable());
    for (const QKeyCombination keys :
         {QKeyCombination(Qt::ControlModifier, Qt::Key_Z),
          QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z),
          QKeyCombination(Qt::ControlModifier, Qt::Key_Y),
          QKeyCombination(Qt::ControlModifier, Qt::Key_Z)}) {
        QTest::keyClick(entry, keys.key(), keys.keyboardModifiers());
        QVERIFY2(entry->text().isEmpty(), qPrintable(entry->text().left(20)));
    }

    // What the user types next can be undone as before, back to empty.
    typeText(entry, QStringLiteral("8"));
    QCOMPARE(entry->text(), QStringLiteral("8"));
    QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(entry->text().isEmpty());
    QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(entry->text().isEmpty());
}

QTEST_MAIN(Form1UndoHistoryTest)
#include "kestrum_form1_undo_history_test.moc"
