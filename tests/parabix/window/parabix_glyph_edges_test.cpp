// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/form1.h"
#include "parabix/windows/parabix_application.h"
#include "tests/parabix/support/parabix_driver.h"
#include "tests/support/glyph_checks.h"
#include "tests/support/gui_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Every glyph of the window's labels and of numbers typed into its entry
// boxes is drawn whole, at each scale the test runs at (100 to 200 %, and on
// Windows at Windows' own 125, 150, 175 and 200 %): none loses its left or
// right columns, as against the same text drawn alone (glyphProblems).
class GlyphEdgesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void typedNumbersAreWhole_data();
    void typedNumbersAreWhole();
    void labelsAreWhole_data();
    void labelsAreWhole();

private:
    std::unique_ptr<ParabixDriver> driver_;
};

void GlyphEdgesTest::initTestCase() {
    parabix::setUpParabixApplication(*qApp);
    driver_ = std::make_unique<ParabixDriver>();
}

void GlyphEdgesTest::typedNumbersAreWhole_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::newRow("a pupil's coefficients") << "8"
                                            << "0.5"
                                            << "6";
    QTest::newRow("every digit, a sign and a point") << "1234"
                                                     << "-5.67"
                                                     << "890";
    QTest::newRow("an exponent") << "2E-3"
                                 << "-1"
                                 << "4.5E1";
}

void GlyphEdgesTest::typedNumbersAreWhole() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    driver_->typeCoefficients(a, b, c);
    // No text cursor in the boxes looked at.
    QPushButton *plot = driver_->button("Command1");
    plot->setFocus(Qt::OtherFocusReason);
    QVERIFY(waitForFocus(plot));
    saveScreenshotIfAsked(&driver_->form(),
                          QStringLiteral("parabix_glyphs_%1_%2_%3_at_%4_percent")
                              .arg(a, b, c)
                              .arg(qRound(driver_->form().devicePixelRatio() * 100)));
    QStringList problems;
    for (const char *name : {"Text1", "Text2", "Text3"}) {
        problems << glyphProblems(driver_->box(name));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void GlyphEdgesTest::labelsAreWhole_data() {
    QTest::addColumn<QString>("label");
    for (const char *label : {"Label1", "Label2", "Label3", "Label4"}) {
        QTest::newRow(label) << QString::fromLatin1(label);
    }
}

void GlyphEdgesTest::labelsAreWhole() {
    QFETCH(QString, label);
    auto *control = qobject_cast<QLabel *>(driver_->control(qPrintable(label)));
    QVERIFY(control != nullptr);
    const QStringList problems = glyphProblems(control);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(GlyphEdgesTest)
#include "parabix_glyph_edges_test.moc"
