// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// "保存结果…" in the results list's context menu, as a user goes through it:
// Shift+F10, the item chosen with the arrow keys and Enter, a name typed into
// Qt's own file dialog. Every line goes into the text file, each ended by the
// platform's line break; a save that cannot be written says why, opens the
// dialog again where it was and leaves an older file as it was; a save of
// seventy million lines shows a busy cursor and its progress, and its
// "取消" leaves no file.

#include "kestrum/results/results_view.h"
#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/computed_lines.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/support/folder_files.h"
#include "tests/support/gui_waits.h"
#include "tests/support/save_dialog_driver.h"

#include <QAbstractListModel>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

#ifdef Q_OS_WIN
const QByteArray kLineBreak("\r\n");
#else
const QByteArray kLineBreak("\n");
#endif

const QByteArray kOld("old results\n");

// The lines of "验证1" with 10 and 8 and "验证2" with 95, as the rules give them.
const QStringList kLines{QStringLiteral(" 10= 3+ 7"), QStringLiteral(" 10= 5+ 5"),
                         QStringLiteral(" 8= 3+ 5"), QStringLiteral(" 95= 5* 19"),
                         QStringLiteral(" 95= 19* 5")};

// Opens the list's context menu with the Menu key (the context menu event the
// window system makes of it, which waits in the menu) and, once it shows,
// chooses "保存结果…" with Down and Enter; returns once the menu and what it
// opened have closed.
void chooseSaveFromMenu(kestrum::ResultsView *view) {
    QTimer chooser;
    chooser.setInterval(10);
    QObject::connect(&chooser, &QTimer::timeout, [&chooser] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu == nullptr || menu->windowHandle() == nullptr ||
            !menu->windowHandle()->isExposed()) {
            return;
        }
        chooser.stop();
        auto *target = menu->findChild<QAction *>(QStringLiteral("saveAllLines"));
        for (qsizetype step = 0; step < menu->actions().size() && menu->activeAction() != target;
             ++step) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        // After this handler: the dialog it opens waits in an event loop.
        QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
    });
    // The event goes to the control with the keyboard focus. After an earlier
    // dialog the window is active again only through a window manager, which
    // the test display has not.
    makeWindowActive(view->window());
    view->setFocus(Qt::OtherFocusReason);
    if (!waitForFocus(view)) {
        return;
    }
    chooser.start();
    QWidget *window = view->window();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), window->mapToGlobal(QPoint()));
    QApplication::sendEvent(window->windowHandle(), &event);
    // The menu pops up and the event returns: the save it starts runs in
    // this wait, until the menu has been chosen from and has closed.
    (void)waitUntil(
        [&chooser] { return !chooser.isActive() && QApplication::activePopupWidget() == nullptr; },
        QStringLiteral("保存结果… to be chosen from the results list's menu"));
}

} // namespace

class ResultsSavingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void savesEveryLine_data();
    void savesEveryLine();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void seventyMillionLinesCanBeCancelled();

private:
    // A window with the lines of kLines, the list focused.
    kestrum::ResultsView *listed(KestrumDriver &window);
};

void ResultsSavingTest::initTestCase() {
    kestrum::setUpKestrumApplication(*qApp);
    // Qt's own dialog, which the test can drive, on every platform.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

kestrum::ResultsView *ResultsSavingTest::listed(KestrumDriver &window) {
    for (const char *entry : {"10", "8"}) {
        window.type(QString::fromLatin1(entry));
        window.click(QStringLiteral("Command1"));
    }
    window.type(QStringLiteral("95"));
    window.click(QStringLiteral("Command3"));
    auto *view = window.l1();
    if (view != nullptr && window.results() == kLines) {
        view->setFocus(Qt::TabFocusReason);
        if (waitForFocus(view)) {
            return view;
        }
    }
    return nullptr;
}

void ResultsSavingTest::savesEveryLine_data() {
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("existing");
    QTest::newRow("the default name in a folder named in Chinese")
        << QStringLiteral("讲义") << QStringLiteral("验证结果.txt")
        << QStringLiteral("验证结果.txt") << false;
    QTest::newRow("over an existing file") << QStringLiteral("old") << QStringLiteral("结果.txt")
                                           << QStringLiteral("结果.txt") << true;
    QTest::newRow("blanks around a name without .txt")
        << QStringLiteral("blanks") << QStringLiteral("  哥德巴赫 10  ")
        << QStringLiteral("哥德巴赫 10.txt") << false;
}

void ResultsSavingTest::savesEveryLine() {
    QFETCH(QString, subfolder);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(bool, existing);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QDir folder(work.path());
    QVERIFY(folder.mkpath(subfolder) && folder.cd(subfolder));
    if (existing) {
        QVERIFY(putFile(folder.filePath(saved), kOld));
    }
    KestrumDriver window;
    kestrum::ResultsView *view = listed(window);
    QVERIFY(view != nullptr);
    const SaveSeen seen = saveThroughDialog([view] { chooseSaveFromMenu(view); },
                                            QDir::toNativeSeparators(folder.filePath(typed)),
                                            QStringLiteral("the file dialog of 保存结果…"));
    QVERIFY(seen.dialog.shown);
    QCOMPARE(seen.dialog.title, QStringLiteral("保存结果"));
    QCOMPARE(seen.dialog.nameFilter, QStringLiteral("文本文件 (*.txt)"));
    QVERIFY2(!seen.box.shown, qPrintable(seen.box.text));
    QByteArray expected;
    for (const QString &line : kLines) {
        expected += line.toUtf8() + kLineBreak;
    }
    QCOMPARE(everyEntry(folder.path()), QStringList{saved});
    QCOMPARE(contents(folder.filePath(saved)), expected);
    QCOMPARE(window.results(), kLines);

    // The next save starts in the folder of this one.
    const SaveSeen next = saveThroughDialog([view] { chooseSaveFromMenu(view); }, QString(),
                                            QStringLiteral("the file dialog of 保存结果…"));
    QCOMPARE(next.dialog.folder, folder.absolutePath());
}

void ResultsSavingTest::failedSaveKeepsTheOldFile_data() {
    // Two lines: the file is cut off in the middle of the text.
    addFailedSaveRows(20, QStringLiteral("two lines"));
}

void ResultsSavingTest::failedSaveKeepsTheOldFile() {
    QFETCH(QString, fault);
    QFETCH(int, sizeLimit);
    QFETCH(bool, existing);
    QFETCH(QString, reason);
    if (fault == QLatin1String("size limit") && !FileSizeLimit::available()) {
        QSKIP("a file-size limit needs Linux");
    }
    const FailedSaveFolder folder(fault, existing, QStringLiteral("结果.txt"),
                                  QStringLiteral("讲义"), kOld);
    QVERIFY(folder.isValid());
    const QString target = folder.target();
    KestrumDriver window;
    kestrum::ResultsView *view = listed(window);
    QVERIFY(view != nullptr);
    FileSizeLimit limit(fault == QLatin1String("size limit") ? sizeLimit : -1);
    const SaveSeen seen =
        saveThroughDialog([view] { chooseSaveFromMenu(view); }, QDir::toNativeSeparators(target),
                          QStringLiteral("the file dialog of 保存结果…"), limit.aroundTheSave());
    QVERIFY(seen.box.shown);
    QCOMPARE(seen.box.title, QStringLiteral("哥德巴赫猜想"));
    QCOMPARE(
        seen.box.text,
        QStringLiteral("结果没有保存到“%1”。\n%2").arg(QDir::toNativeSeparators(target), reason));
    QVERIFY(seen.reopened.shown);
    QCOMPARE(seen.reopened.fileName, QStringLiteral("结果.txt"));
    QCOMPARE(seen.reopened.folder, folder.reopenedFolder(seen.dialog.folder));
    const QString changes = folder.changes();
    QVERIFY2(changes.isEmpty(), qPrintable(changes));
    QCOMPARE(window.results(), kLines);
}

void ResultsSavingTest::seventyMillionLinesCanBeCancelled() {
    QTemporaryDir work;
    QVERIFY(work.isValid());
    KestrumDriver window;
    auto *view = window.l1();
    QVERIFY(view != nullptr);
    ComputedLines lines(70'000'000);
    view->setModel(&lines);
    view->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(view));

    // Once the save has begun: its progress dialog, under a busy cursor,
    // cancelled with its button.
    bool progressShown = false;
    bool busy = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (progress == nullptr || progress->windowHandle() == nullptr ||
            !progress->windowHandle()->isExposed()) {
            return;
        }
        watch.stop();
        progressShown = true;
        busy = QApplication::overrideCursor() != nullptr &&
               QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        saveScreenshotIfAsked(progress, QStringLiteral("kestrum_save_progress"));
        if (auto *cancel = progress->findChild<QPushButton *>()) {
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    });
    const QString target = QDir(work.path()).filePath(QStringLiteral("七千万行.txt"));
    const SaveSeen seen =
        saveThroughDialog([view] { chooseSaveFromMenu(view); }, QDir::toNativeSeparators(target),
                          QStringLiteral("the file dialog of 保存结果…"),
                          [&watch](bool saving) {
                              if (saving) {
                                  watch.start();
                              }
                          });
    QVERIFY(seen.dialog.shown);
    QVERIFY(progressShown);
    QVERIFY(busy);
    QVERIFY2(!seen.box.shown, qPrintable(seen.box.text));
    QCOMPARE(everyEntry(work.path()), QStringList());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    view->setModel(nullptr);
}

QTEST_MAIN(ResultsSavingTest)
#include "kestrum_results_saving_test.moc"
