// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/support/glyph_checks.h"
#include "tests/support/gui_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Every glyph of the main window's labels and of numbers typed into its
// entry box is drawn whole, at each scale the test runs at (100 to 200 %, and
// on Windows at Windows' own 125, 150, 175 and 200 %): none loses its left or
// right columns, as against the same text drawn alone (glyphProblems).
class GlyphEdgesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void typedNumberIsWhole_data();
    void typedNumberIsWhole();
    void labelsAreWhole_data();
    void labelsAreWhole();

private:
    std::unique_ptr<KestrumDriver> driver_;
};

void GlyphEdgesTest::initTestCase() {
    kestrum::setUpKestrumApplication(*qApp);
    driver_ = std::make_unique<KestrumDriver>();
}

void GlyphEdgesTest::typedNumberIsWhole_data() {
    QTest::addColumn<QString>("number");
    QTest::newRow("the largest number answered") << "16777216";
    QTest::newRow("the other digits") << "903";
    QTest::newRow("a fraction") << "0.5";
}

void GlyphEdgesTest::typedNumberIsWhole() {
    QFETCH(QString, number);
    driver_->type(number);
    // No text cursor in the box looked at.
    QPushButton *button = driver_->button(QStringLiteral("Command1"));
    button->setFocus(Qt::OtherFocusReason);
    QVERIFY(waitForFocus(button));
    const QStringList problems = glyphProblems(driver_->text1());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void GlyphEdgesTest::labelsAreWhole_data() {
    QTest::addColumn<QString>("label");
    for (const char *label : {"Label1", "Label2", "Label4", "Label5", "Label6"}) {
        QTest::newRow(label) << QString::fromLatin1(label);
    }
}

void GlyphEdgesTest::labelsAreWhole() {
    QFETCH(QString, label);
    auto *control = qobject_cast<QLabel *>(driver_->control(label));
    QVERIFY(control != nullptr);
    const QStringList problems = glyphProblems(control);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(GlyphEdgesTest)
#include "kestrum_glyph_edges_test.moc"
