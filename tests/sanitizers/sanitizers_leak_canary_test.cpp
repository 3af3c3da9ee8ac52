// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The leak check of the instrumented build holds: two tiny programs built with
// the suite's sanitizer flags run with the suite's environment (ASAN_OPTIONS,
// LSAN_OPTIONS and the suppressions, inherited from this test's run). A block
// dropped on purpose is reported and fails its program; a block kept only
// through a thread_local of a library loaded with dlopen() is not. The first
// row fails the day an option or a suppression switches leak checking off, the
// second the day the check loses sight of a loaded library's dynamic TLS.
#include <QProcess>
#include <QTest>

class LeakCanaryTest : public QObject {
    Q_OBJECT

private slots:
    void leakCheck_data();
    void leakCheck();
};

void LeakCanaryTest::leakCheck_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("leakReported");

    QTest::newRow("a malloc'ed block dropped: reported, the program fails")
        << QStringLiteral(LEAK_CANARY_DROPPED_BLOCK) << QStringList() << true;
    QTest::newRow("a block kept by a dlopen'ed library's thread_local: passes")
        << QStringLiteral(LEAK_CANARY_THREAD_LOCAL_KEEPER)
        << QStringList{QStringLiteral(LEAK_CANARY_THREAD_LOCAL_LIBRARY)} << false;
}

void LeakCanaryTest::leakCheck() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, leakReported);

    QProcess run;
    run.start(program, arguments);
    QVERIFY2(run.waitForFinished(60000), qPrintable(program + QStringLiteral(" did not end")));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    const QString errors = QString::fromLocal8Bit(run.readAllStandardError());
    const bool reported =
        errors.contains(QStringLiteral("ERROR: LeakSanitizer: detected memory leaks"));
    QVERIFY2(reported == leakReported, qPrintable(QStringLiteral("%1 leak report; its output:\n%2")
                                                      .arg(leakReported ? "no" : "a", errors)));
    if (leakReported) {
        QVERIFY2(run.exitCode() != 0, "the leak was reported, but the program did not fail");
    } else {
        QVERIFY2(!errors.contains(QStringLiteral("Sanitizer")), qPrintable(errors));
        QCOMPARE(run.exitCode(), 0);
    }
}

QTEST_GUILESS_MAIN(LeakCanaryTest)
#include "sanitizers_leak_canary_test.moc"
