// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// What the shared start-up gives both programs: their identity as the desktop
// knows it, the window icon, faces that draw the forms' Chinese families, and
// Qt's own texts in Simplified Chinese.

#include "kestrum/windows/kestrum_application.h"
#include "parabix/windows/parabix_application.h"
#include "tests/common/startup/context_menu.h"
#include "tests/support/gui_test_support.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QRawFont>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using SetUpProgram = void (*)(QApplication &);
// Qt Test keeps a data column's values as QVariant, so this function pointer type has to be
// declared as a metatype before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(SetUpProgram)

class ApplicationSetupTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order they stand here, calling a slot that ends in _data
    // first to fill its namesake's table. They share one QApplication, so each test runs a
    // program's set-up itself instead of relying on what an earlier one left.
    void identityMatchesTheInstalledFiles_data();
    void identityMatchesTheInstalledFiles();
    void windowIconHasBothSizes();
    void formFamiliesDrawChinese_data();
    void formFamiliesDrawChinese();
    void lineEditContextMenuIsChinese();
    void stockButtonIsChinese();
};

void ApplicationSetupTest::identityMatchesTheInstalledFiles_data() {
    QTest::addColumn<SetUpProgram>("setUp");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("desktopId");

    QTest::newRow("Kestrum") << &kestrum::setUpKestrumApplication << "Kestrum"
                             << "org.kestrumparabix.kestrum";
    QTest::newRow("Parabix") << &parabix::setUpParabixApplication << "Parabix"
                             << "org.kestrumparabix.parabix";
}

void ApplicationSetupTest::identityMatchesTheInstalledFiles() {
    QFETCH(SetUpProgram, setUp);
    QFETCH(QString, program);
    QFETCH(QString, desktopId);

    // The second row sets up Parabix over the identity that Kestrum's row left in the same
    // application object, so this also checks that a later set-up replaces the earlier values.
    setUp(*qApp);
    QCOMPARE(QApplication::applicationName(), program);
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.00"));
    // The window manager finds the desktop entry, and through it the icon, by
    // this name: it must be the installed entry's.
    QCOMPARE(QApplication::desktopFileName(), desktopId);
    // The macro has to be a string literal, since it is joined to the slash at compile time.
    // Kestrum's row looks for org.kestrumparabix.kestrum.desktop in that folder.
    QVERIFY(QFile::exists(QStringLiteral(DESKTOP_ENTRY_DIR "/") + desktopId +
                          QStringLiteral(".desktop")));
}

void ApplicationSetupTest::windowIconHasBothSizes() {
    kestrum::setUpKestrumApplication(*qApp);
    const QIcon icon = QApplication::windowIcon();
    // The list of sizes is asked first because pixmap() would scale the 32 pixel image down to 16
    // without complaint.
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    for (const int size : {16, 32}) {
        const QImage expected(QStringLiteral(WINDOW_ICON_DIR "/app-icon-%1.png").arg(size));
        // A ratio of 1.0 keeps the pixmap at 16 or 32 real pixels on a high-density screen too.
        // Images of different formats compare unequal, hence the conversion to the file's own
        // format.
        QCOMPARE(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(expected.format()),
                 expected);
    }

    QWidget window;
    window.show();
    VERIFY_WAITED(waitUntilExposed(&window));
    // The window sets no icon of its own, so it takes the application's. Equal cache keys mean the
    // very same icon, not a similar one. The native window read next exists only once the widget
    // has been shown.
    QCOMPARE(window.windowIcon().cacheKey(), icon.cacheKey());
    QCOMPARE(window.windowHandle()->icon().cacheKey(), icon.cacheKey());
#ifdef Q_OS_WIN
    // What the title bar (small) and the task bar (big) show.
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    QVERIFY(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0) != 0);
    QVERIFY(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0) != 0);
#endif
}

void ApplicationSetupTest::formFamiliesDrawChinese_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");

    QTest::newRow("楷体_GB2312, Form1's title") << "楷体_GB2312"
                                                << "哥德巴赫猜想";
    QTest::newRow("宋体, the buttons and help text") << "宋体"
                                                     << "验证初始化使用说明";
    QTest::newRow("黑体, the About window") << "黑体"
                                            << "陈景润关于返回";
}

void ApplicationSetupTest::formFamiliesDrawChinese() {
    QFETCH(QString, family);
    QFETCH(QString, text);

    kestrum::setUpKestrumApplication(*qApp);
    // The face the family resolves to itself, not a fallback per character.
    const QRawFont face = QRawFont::fromFont(QFont(family, 12));
    QVERIFY(face.isValid());
    // This goes through the text by UTF-16 unit, which suits these samples because each character
    // fits in one. A character outside the Basic Multilingual Plane would arrive as two surrogates
    // and fail.
    for (const QChar character : text) {
        QVERIFY2(face.supportsCharacter(character),
                 qPrintable(QStringLiteral("%1 resolves to %2, which has no %3")
                                .arg(family, face.familyName(), character)));
    }
}

void ApplicationSetupTest::lineEditContextMenuIsChinese() {
    kestrum::setUpKestrumApplication(*qApp);
    const QStringList texts = lineEditContextMenuTexts();
    // Whole entries are compared, which works because the texts come without access key and
    // shortcut: "撤消(&U)" with its shortcut is listed as "撤消". An entry box that was not exposed
    // gives an empty list and fails here.
    QVERIFY2(texts.contains(QStringLiteral("撤消")), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(QStringLiteral("复制")), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(QStringLiteral("粘贴")), qPrintable(texts.join(u'|')));
    QVERIFY2(!texts.contains(QStringLiteral("Copy")), qPrintable(texts.join(u'|')));
}

void ApplicationSetupTest::stockButtonIsChinese() {
    kestrum::setUpKestrumApplication(*qApp);
    // QMessageBox::information returns only when its box is closed, so the call is handed over as
    // a function to be run while something else closes the box.
    const MessageBoxSeen seen = runClosingMessageBox(
        [] { QMessageBox::information(nullptr, QStringLiteral("Kestrum"), QStringLiteral("x")); },
        QStringLiteral("QMessageBox::information"));
    QVERIFY(seen.shown);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
}

QTEST_MAIN(ApplicationSetupTest)
#include "common_application_setup_test.moc"
