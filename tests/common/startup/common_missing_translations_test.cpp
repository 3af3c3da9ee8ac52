// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The start-up on a system without Qt's translations: this program's qt.conf
// points the translations folder at a folder that does not exist. The
// program still starts, with its identity and icon, and Qt's own texts fall
// back to English.

#include "parabix/windows/parabix_application.h"
#include "tests/common/startup/context_menu.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTest>

class MissingTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithEnglishQtTexts();
};

void MissingTranslationsTest::startsWithEnglishQtTexts() {
    QVERIFY2(!QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).exists(),
             "the test's qt.conf should hide the translations");

    parabix::setUpParabixApplication(*qApp);
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Parabix"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.00"));
    QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));

    const QStringList texts = lineEditContextMenuTexts();
    QVERIFY2(texts.contains(QStringLiteral("Copy")), qPrintable(texts.join(u'|')));
}

QTEST_MAIN(MissingTranslationsTest)
#include "common_missing_translations_test.moc"
