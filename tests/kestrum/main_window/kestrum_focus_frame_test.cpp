// The photograph and the results list show that they hold the keyboard
// focus, as the other controls do: moved there with Tab, each is drawn with
// a focus frame, and drawn as before once the focus moves on.

#include "goldbach/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

class FocusFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    void focusedControlShowsAFrame_data();
    void focusedControlShowsAFrame();
};

void FocusFrameTest::focusedControlShowsAFrame_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("entry"); // listed with "验证1" first, if any
    QTest::newRow("photograph") << "Picture1" << QString();
    QTest::newRow("empty results list") << "L1" << QString();
    QTest::newRow("results list with lines") << "L1"
                                             << "10";
}

void FocusFrameTest::focusedControlShowsAFrame() {
    QFETCH(QString, control);
    QFETCH(QString, entry);
    KestrumDriver window;
    if (!entry.isEmpty()) {
        window.type(entry);
        window.click(QStringLiteral("Command1"));
        window.type(QString());
    }
    QWidget *target = window.control(control);
    const QImage unfocused = target->grab().toImage();

    // From the entry box, Tab walks to the photograph and on to the list.
    window.text1()->setFocus();
    VERIFY_WAITED(waitForFocus(window.text1()));
    for (int presses = 0; presses < 3 && QApplication::focusWidget() != target; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    VERIFY_WAITED(waitForFocus(target));
    const QImage focused = target->grab().toImage();
    QVERIFY2(focused != unfocused, "no sign of the focus");
    QVERIFY(!saveScreenshot(window.form1(), QStringLiteral("kestrum_focus_%1_%2")
                                                .arg(control, entry.isEmpty() ? "empty" : "lines"))
                 .isEmpty());

    QTest::keyClick(target, Qt::Key_Tab);
    VERIFY_WAITED(waitUntil([target] { return QApplication::focusWidget() != target; },
                            QStringLiteral("the focus to leave %1").arg(target->objectName())));
    QCOMPARE(target->grab().toImage(), unfocused);
}

QTEST_MAIN(FocusFrameTest)
#include "kestrum_focus_frame_test.moc"
