// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Kestrum where Qt finds no image plugins, as on a Windows folder unzipped
// without imageformats/: there is no reader for the JPEG photograph. The
// program starts without the photograph and works as ever.

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QTest>

class MissingImagePluginTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWithoutThePhotograph();
};

void MissingImagePluginTest::initTestCase() {
    // The platform plugin is loaded already; every other plugin is looked for
    // in no folder at all.
    QCoreApplication::setLibraryPaths({});
    kestrum::setUpKestrumApplication(*qApp);
}

void MissingImagePluginTest::startsWithoutThePhotograph() {
    QVERIFY2(!QImageReader::supportedImageFormats().contains("jpeg"),
             "the test should leave Qt without a JPEG reader");

    KestrumDriver window;
    const auto *picture = control<QLabel>(window.form1(), QStringLiteral("Picture1"));
    QVERIFY(picture->pixmap().isNull());
    QVERIFY(picture->isVisible());

    window.type(QStringLiteral("10"));
    window.click(QStringLiteral("Command1"));
    QCOMPARE(window.results(),
             (QStringList{QStringLiteral(" 10= 3+ 7"), QStringLiteral(" 10= 5+ 5")}));
}

QTEST_MAIN(MissingImagePluginTest)
#include "kestrum_missing_image_plugin_test.moc"
