// Pictures of Kestrum's three windows, as a user sees them: the main window
// at start and after three listings, the Help and the About window. At 200 %
// scaling (QT_SCALE_FACTOR=2) the names end in _200_percent.

#include "goldbach/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/support/save_picture.h"

#include <QApplication>
#include <QTest>

class KestrumScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    void mainWindow();
    void helpAndAbout_data();
    void helpAndAbout();
};

void KestrumScreenshots::mainWindow() {
    KestrumDriver window;
    savePicture(window.form1(), QStringLiteral("kestrum_form1_start"));
    for (const char *entry : {"10", "8"}) {
        window.type(QString::fromLatin1(entry));
        window.click(QStringLiteral("Command1"));
    }
    window.type(QStringLiteral("95"));
    window.click(QStringLiteral("Command3"));
    QCOMPARE(window.resultCount(), 5);
    savePicture(window.form1(), QStringLiteral("kestrum_form1_results"));
}

void KestrumScreenshots::helpAndAbout_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("picture");
    QTest::newRow("help") << QStringLiteral("vb4") << QStringLiteral("kestrum_help");
    QTest::newRow("about") << QStringLiteral("vb5") << QStringLiteral("kestrum_about");
}

void KestrumScreenshots::helpAndAbout() {
    QFETCH(QString, action);
    QFETCH(QString, picture);
    KestrumDriver window;
    QWidget *secondary = window.openFromMenu(action);
    QVERIFY(secondary != nullptr);
    savePicture(secondary, picture);
    window.clickBack(secondary);
}

QTEST_MAIN(KestrumScreenshots)
#include "kestrum_screenshots.moc"
