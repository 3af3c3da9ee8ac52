// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Hostile entries typed or pasted into every entry box of Kestrum, each
// followed by every button: "验证1" and "验证2" in the main window, "返回" in
// the Help and About windows, and "初始化". Each gives the message, or the
// lines of the listing for the number it reads as (the wiring from button to
// list; the listings' arithmetic is checked by the rules' tests, the longest
// listings' line by line in kestrum_large_listing_lines_test), and no click
// takes away a line the results list held.

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/kestrum/support/kestrum_entries.h"
#include "tests/kestrum/support/result_line_check.h"
#include "tests/support/exact_float.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

class HostileEntryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    void everyBoxAndButton_data();
    void everyBoxAndButton();
};

void HostileEntryTest::everyBoxAndButton_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<EntryMethod>("how");
    QTest::addColumn<float>("number");
    QTest::addColumn<Outcome>("sums");
    QTest::addColumn<Outcome>("products");
    // What the Help and About windows' boxes are given: the entry, but only
    // one of the pastes of 100,000 characters, which cost seconds of text
    // layout in a plain-text box each; the others give their beginning.
    QTest::addColumn<QString>("helpAboutText");
    constexpr qsizetype kShortText = 100;
    bool longPasteGiven = false;
    for (const HostileEntry &entry : hostileEntries()) {
        const bool longPaste = entry.text.size() > kShortText;
        const QString helpAboutText =
            longPaste && longPasteGiven ? entry.text.left(kShortText) : entry.text;
        longPasteGiven = longPasteGiven || longPaste;
        QTest::newRow(entry.name) << entry.text << entry.how << entry.number << entry.sums
                                  << entry.products << helpAboutText;
    }
}

void HostileEntryTest::everyBoxAndButton() {
    QFETCH(QString, text);
    QFETCH(EntryMethod, how);
    QFETCH(float, number);
    QFETCH(Outcome, sums);
    QFETCH(Outcome, products);
    QFETCH(QString, helpAboutText);
    KestrumDriver window;
    // A one-line entry box cuts a longer paste at its length limit.
    const QString holds = text.left(window.text1()->maxLength());
    window.type(QStringLiteral("10"));
    window.click(QStringLiteral("Command1"));
    QStringList results = window.results();
    QCOMPARE(results.size(), 2);

    // "验证1" and "验证2" in turn, on the entry as the box holds it.
    const std::pair<const char *, Outcome> buttons[] = {{"Command1", sums}, {"Command3", products}};
    for (const auto &[button, outcome] : buttons) {
        enterText(window.text1(), text, how);
        QCOMPARE(window.text1()->text(), holds);
        const bool sumsButton = QLatin1String(button) == QLatin1String("Command1");
        const MessageBoxSeen seen = window.clickExpectingMessage(QLatin1String(button));
        COMPARE_EXACT(window.form1()->number(), number);
        const QString boxProblem = messageBoxProblem(seen, outcome);
        QVERIFY2(boxProblem.isEmpty(), qPrintable(boxProblem));
        if (outcome == Outcome::Lines) {
            results << (sumsButton ? wiredSums(number) : wiredProducts(number));
        }
        QCOMPARE(window.text1()->text(), outcome == Outcome::PrimeMessage ? QString() : holds);
        QCOMPARE(window.results(), results);
        // "验证1" moves the focus to the entry first; "验证2" only with a message.
        const bool focusInEntry = sumsButton || outcome != Outcome::Lines;
        QWidget *focused = window.control(focusInEntry ? QStringLiteral("Text1") : button);
        VERIFY_WAITED(waitForFocus(focused));
    }

    // The same text (or its beginning) in the Help and About windows' boxes,
    // then "返回": the main window comes back as it was.
    enterText(window.text1(), text, how);
    for (const QString &action : {QStringLiteral("vb4"), QStringLiteral("vb5")}) {
        QWidget *secondary = window.openFromMenu(action);
        QVERIFY(secondary != nullptr);
        auto *box = control<QPlainTextEdit>(secondary, QStringLiteral("Text1"));
        enterText(box, helpAboutText, how);
        // As a plain-text box holds it: line breaks as \n, no-break spaces as
        // spaces.
        QPlainTextEdit holder;
        holder.setPlainText(helpAboutText.left(20));
        QVERIFY(box->toPlainText().startsWith(holder.toPlainText()));
        window.clickBack(secondary);
        QCOMPARE(KestrumDriver::visibleWindows(), QWidgetList{window.form1()});
        QCOMPARE(window.text1()->text(), holds);
        QCOMPARE(window.results(), results);
    }

    // "初始化" empties the list and the box, whatever they held.
    window.click(QStringLiteral("Command2"));
    QVERIFY(window.results().isEmpty());
    QVERIFY(window.text1()->text().isEmpty());
}

QTEST_MAIN(HostileEntryTest)
#include "kestrum_hostile_entry_test.moc"
