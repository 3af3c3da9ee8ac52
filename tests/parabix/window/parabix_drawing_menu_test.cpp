// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/form1.h"
#include "parabix/windows/parabix_application.h"
#include "parabix/windows/plot_surface.h"
#include "tests/parabix/support/parabix_driver.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/system_keys.h"
#include "tests/support/window_checks.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

#ifdef Q_OS_WIN
#include <windows.h>

#include <atomic>
#include <thread>
#endif

// Taking the drawing out of Parabix through the surface's context menu, as a
// user does: the menu opened by a right click, the Menu key or Shift+F10 and
// read as a screen reader reads it, the drawing copied to the clipboard
// exactly as the screen shows it, and saved through the file dialog into a
// PNG file that reads back as the drawing; a save that cannot be written says
// so and changes nothing. The file dialog is Qt's own here (on Windows too),
// driven by typing its file name and pressing Enter. Runs at 100, 150 and
// 200 %.
class DrawingMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void menuOpensAndCopiesWhatIsShown_data();
    void menuOpensAndCopiesWhatIsShown();
    void ctrlCCopiesOnlyFromTheSurface();
    void copyWhileAnotherProgramHoldsTheClipboard();
    void saveDialogReadsInChineseWithTheDefaultName();
    void saveWritesThePngShown_data();
    void saveWritesThePngShown();
    void failedSaveSaysSoAndKeepsTheFile_data();
    void failedSaveSaysSoAndKeepsTheFile();

private:
    QTemporaryDir folder_;
};

namespace {

const QStringList kMenuItems{QStringLiteral("复制图象"), QStringLiteral("保存图象…")};

QMenu *openMenu() {
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The same pixels, whatever the resolution each image says it has.
bool samePixels(QImage one, QImage other) {
    one = one.convertToFormat(QImage::Format_RGB32);
    other = other.convertToFormat(QImage::Format_RGB32);
    one.setDevicePixelRatio(1.0);
    other.setDevicePixelRatio(1.0);
    return one == other;
}

// Waits until the screen shows the drawing: after a plot, or once a menu or
// dialog over it has gone, the window repaints what lay under it.
bool waitForDrawingOnScreen(const ParabixDriver &window) {
    return waitUntil([&window] { return samePixels(window.drawingOnScreen(), window.drawing()); },
                     QStringLiteral("the drawing on the screen"));
}

// Opens the surface's context menu the way named, with the focus on the
// surface, and waits for it on the screen. The window is made active first:
// with no window manager on the test's display, nothing gives it back the
// focus when a dialog over it closes.
QMenu *openMenuBy(const ParabixDriver &window, const QString &how) {
    parabix::PlotSurface *pic = window.surface();
    if (!makeWindowActive(&window.form())) {
        return nullptr;
    }
    pic->setFocus(Qt::TabFocusReason);
    if (!waitForFocus(pic)) {
        return nullptr;
    }
    if (how == QLatin1String("right click")) {
        QWidget &form = window.form();
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                          pic->mapTo(&form, pic->rect().center()));
    } else if (!pressSystemKey(how == QLatin1String("Menu key") ? SystemKey::Menu
                                                                : SystemKey::ShiftF10)) {
        return nullptr;
    }
    if (!waitUntil([] { return openMenu() != nullptr && openMenu()->windowHandle()->isExposed(); },
                   QStringLiteral("the drawing's context menu after the ") + how)) {
        return nullptr;
    }
    return openMenu();
}

// What the save dialog showed, read before the test typed into it.
struct DialogSeen {
    bool shown = false;
    QString title;
    QString fileName;
    QString folder;
    QString nameFilter;
    QString nameLabel;
};

// What a save through the dialog met: the dialog, the message box after it
// (if any), and the dialog opened again after a failed save (if any).
struct SaveSeen {
    DialogSeen dialog;
    MessageBoxSeen box;
    DialogSeen reopened;
};

QMessageBox *exposedMessageBox() {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box != nullptr && box->windowHandle() != nullptr && box->windowHandle()->isExposed()
               ? box
               : nullptr;
}

QFileDialog *exposedFileDialog() {
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    return dialog != nullptr && dialog->windowHandle() != nullptr &&
                   dialog->windowHandle()->isExposed()
               ? dialog
               : nullptr;
}

DialogSeen readDialog(const QFileDialog *dialog) {
    const auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const auto *label = dialog->findChild<QLabel *>(QStringLiteral("fileNameLabel"));
    return {true,
            dialog->windowTitle(),
            name != nullptr ? name->text() : QString(),
            QDir(dialog->directory()).absolutePath(),
            dialog->selectedNameFilter(),
            label != nullptr ? label->text() : QString()};
}

// Clicks `button` once the poll that asks for it has returned: the click may
// open a modal box or dialog, whose event loop would otherwise run inside the
// poll, which Qt then calls no more.
void clickLater(QAbstractButton *button) {
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

// Chooses "保存图象…" from the menu opened by Shift+F10 with the keyboard
// (Down twice, Enter), then in the file dialog types `path` over the name
// and presses Enter, or presses Esc when `path` is empty. The dialog's own
// question whether to replace a file is answered yes; the message box that
// follows is read and closed, and a dialog opened again after it is read and
// closed with Esc. `aroundTheSave`, if given, is called with true just before
// Enter and with false once the message box or the save's end has come.
SaveSeen saveThroughTheDialog(const ParabixDriver &window, const QString &path,
                              const std::function<void(bool)> &aroundTheSave = {}) {
    const auto around = [&aroundTheSave](bool saving) {
        if (aroundTheSave) {
            aroundTheSave(saving);
        }
    };
    SaveSeen seen;
    QMenu *menu = openMenuBy(window, QStringLiteral("Shift+F10"));
    if (menu == nullptr) {
        return seen;
    }
    // The dialog is read once it is on the screen, and the name typed once
    // it is the active window, so that the keys reach a name box with the
    // focus: typed into one without, the dialog keeps selected each folder
    // of the path that it selected on the way ("/tmp", ...), and Enter
    // opens that folder instead of saving. It is saved (Enter) once the
    // dialog takes the name typed, alone, as the file to save and its Save
    // button is enabled; on a busy machine the dialog may still be reading
    // its folder after it shows.
    QPointer<QFileDialog> first;
    bool typed = false;
    bool saved = false;
    const auto handle = [&seen, &path, &typed, &saved, &first, &around] {
        if (QMessageBox *box = exposedMessageBox()) {
            if (qobject_cast<QFileDialog *>(box->parentWidget()) != nullptr) {
                // "… already exists. Do you want to replace it?"
                if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
                    clickLater(yes);
                }
                return false;
            }
            if (!seen.box.shown) {
                around(false);
                seen.box = {true, box->isModal(), box->windowTitle(), box->text(), box->icon(),
                            {},   box->size()};
                saveScreenshotIfAsked(box, QStringLiteral("parabix_save_failed_%1_percent")
                                               .arg(qRound(box->devicePixelRatioF() * 100)));
                clickLater(box->buttons().constFirst());
            }
            return false;
        }
        QFileDialog *dialog = exposedFileDialog();
        if (dialog == nullptr) {
            return false;
        }
        if (saved) {
            // The dialog once more, after a failed save.
            if (first.isNull() && seen.box.shown) {
                seen.reopened = readDialog(dialog);
                saveScreenshotIfAsked(dialog, QStringLiteral("parabix_save_dialog_again_%1_percent")
                                                  .arg(qRound(dialog->devicePixelRatioF() * 100)));
                QTest::keyClick(dialog, Qt::Key_Escape);
                return true;
            }
            return false;
        }
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!typed) {
            first = dialog;
            seen.dialog = readDialog(dialog);
            saveScreenshotIfAsked(dialog, QStringLiteral("parabix_save_dialog_%1_percent")
                                              .arg(qRound(dialog->devicePixelRatioF() * 100)));
            if (path.isEmpty() || name == nullptr) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return true;
            }
            if (!dialog->isActiveWindow()) {
                return false;
            }
            // The completer's popup, listing the folder's files, would take
            // Enter.
            name->setCompleter(nullptr);
            retypeText(name, path);
            typed = true;
            return false;
        }
        const QStringList files = dialog->selectedFiles();
        const QString file = QDir::fromNativeSeparators(path);
        const bool takesTheName = files.size() == 1 && files.first().startsWith(file.trimmed());
        if (name->text() != path || !name->hasFocus() || !takesTheName) {
            retypeText(name, path);
            return false;
        }
        // The dialog's accepting button ("保存").
        const QPushButton *save = nullptr;
        if (const auto *buttons = dialog->findChild<QDialogButtonBox *>()) {
            for (const QAbstractButton *button : buttons->buttons()) {
                if (buttons->buttonRole(const_cast<QAbstractButton *>(button)) ==
                    QDialogButtonBox::AcceptRole) {
                    save = qobject_cast<const QPushButton *>(button);
                }
            }
        }
        if (save == nullptr || !save->isEnabled()) {
            return false;
        }
        QTimer::singleShot(0, name, [name, &around] {
            around(true);
            QTest::keyClick(name, Qt::Key_Return);
        });
        saved = true;
        return false;
    };
    const auto choose = [menu] {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    };
    runWhilePolling(
        choose, handle, [] { return QApplication::activeModalWidget() == nullptr; },
        QStringLiteral("the file dialog of 保存图象…"));
    around(false);
    return seen;
}

} // namespace

void DrawingMenuTest::initTestCase() {
    parabix::setUpParabixApplication(*qApp);
    // Qt's own dialog, which the test can drive, on every platform.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(folder_.isValid());
#ifdef Q_OS_UNIX
    // A write past a lowered file-size limit then fails with EFBIG instead
    // of ending the test.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void DrawingMenuTest::menuOpensAndCopiesWhatIsShown_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("right click") << QStringLiteral("right click");
    QTest::newRow("Menu key") << QStringLiteral("Menu key");
    QTest::newRow("Shift+F10") << QStringLiteral("Shift+F10");
}

void DrawingMenuTest::menuOpensAndCopiesWhatIsShown() {
    QFETCH(QString, how);
    const ParabixDriver window;
    window.plot(QStringLiteral("0.3"), QStringLiteral("-1.7"), QStringLiteral("2.5"));
    const QImage before = window.drawing();
    QGuiApplication::clipboard()->setText(QStringLiteral("what was there"));

    QMenu *menu = openMenuBy(window, how);
    QVERIFY(menu != nullptr);
    // Read as a screen reader reads any menu.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->role(), QAccessible::PopupMenu);
    QCOMPARE(accessibleItemNames(menu), kMenuItems);
    if (how == QLatin1String("Menu key")) {
        saveScreenshotIfAsked(menu, QStringLiteral("parabix_drawing_menu_%1_percent")
                                        .arg(qRound(menu->devicePixelRatioF() * 100)));
    }

    // Chosen with the keyboard, or with the mouse after a right click.
    if (how == QLatin1String("right click")) {
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions().constFirst()).center());
    } else {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    VERIFY_WAITED(
        waitUntil([] { return openMenu() == nullptr; }, QStringLiteral("the menu to close")));
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), before.size());
    VERIFY_WAITED(waitForDrawingOnScreen(window));
    QVERIFY2(samePixels(copied, window.drawingOnScreen()),
             "the clipboard's image differs from what the screen shows");
    QVERIFY(window.drawing() == before);
}

void DrawingMenuTest::ctrlCCopiesOnlyFromTheSurface() {
    const ParabixDriver window;
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    // In an entry box Ctrl+C copies its text, as ever.
    QLineEdit *a = window.box("Text1");
    retypeText(a, QStringLiteral("1"));
    QTest::keyClick(a, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(a, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1"));
    QVERIFY(QGuiApplication::clipboard()->image().isNull());

    // Tab from the last box reaches the surface.
    QTest::mouseClick(window.box("Text3"), Qt::LeftButton);
    VERIFY_WAITED(waitForFocus(window.box("Text3")));
    QTest::keyClick(window.box("Text3"), Qt::Key_Tab);
    VERIFY_WAITED(waitForFocus(window.surface()));
    QTest::keyClick(window.surface(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY2(samePixels(QGuiApplication::clipboard()->image(), window.drawing()),
             "Ctrl+C on the surface did not copy the drawing");
}

void DrawingMenuTest::copyWhileAnotherProgramHoldsTheClipboard() {
#ifdef Q_OS_WIN
    const ParabixDriver window;
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    const QImage before = window.drawing();
    // Another thread opens the clipboard and keeps it open, as a program
    // does that is busy with it; Windows lets no one else set it meanwhile.
    std::atomic<bool> opened = false;
    std::atomic<bool> release = false;
    std::thread holder([&] {
        opened = OpenClipboard(nullptr) != 0;
        while (!release) {
            Sleep(10);
        }
        CloseClipboard();
    });
    const auto releaseHolder = qScopeGuard([&] {
        release = true;
        holder.join();
    });
    VERIFY_WAITED(waitUntil([&] { return opened.load(); },
                            QStringLiteral("another thread to hold the clipboard open")));
    window.surface()->setFocus(Qt::TabFocusReason);
    VERIFY_WAITED(waitForFocus(window.surface()));
    const MessageBoxSeen box = runClosingMessageBox(
        [&] { QTest::keyClick(window.surface(), Qt::Key_C, Qt::ControlModifier); },
        QStringLiteral("Ctrl+C while the clipboard is held"));
    QVERIFY(box.shown);
    QCOMPARE(box.title, QStringLiteral("复制图象"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY(window.drawing() == before);
#else
    QSKIP("an X server's clipboard is never held: a copy takes it from whoever owns it");
#endif
}

void DrawingMenuTest::saveDialogReadsInChineseWithTheDefaultName() {
    const ParabixDriver window;
    // Before any plot the name is the plain one; after, it names the last
    // curve's coefficients as the plot read them.
    SaveSeen blank = saveThroughTheDialog(window, QString());
    QCOMPARE(blank.dialog.fileName, QStringLiteral("二次函数图象.png"));
    window.plot(QStringLiteral("0.3"), QStringLiteral("-1.7"), QStringLiteral("2.5"));
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    const QImage before = window.drawing();
    const SaveSeen seen = saveThroughTheDialog(window, QString());
    QVERIFY(seen.dialog.shown);
    QVERIFY(!seen.box.shown);
    QCOMPARE(seen.dialog.title, QStringLiteral("保存图象"));
    QCOMPARE(seen.dialog.fileName, QStringLiteral("二次函数图象 a=1 b=0 c=-4.png"));
    QCOMPARE(seen.dialog.nameFilter, QStringLiteral("PNG 图象 (*.png)"));
    // Qt's own words in the dialog come from its Chinese translation.
    QVERIFY2(seen.dialog.nameLabel.contains(QStringLiteral("文件名")),
             qPrintable(seen.dialog.nameLabel));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString expectedFolder =
        !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
    QCOMPARE(seen.dialog.folder, QDir(expectedFolder).absolutePath());
    // Esc leaves the drawing as it was.
    QVERIFY(window.drawing() == before);
}

void DrawingMenuTest::saveWritesThePngShown_data() {
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("existing");
    QTest::newRow("the default name in a folder named in Chinese")
        << QStringLiteral("讲义") << QStringLiteral("二次函数图象 a=1 b=0 c=-4.png")
        << QStringLiteral("二次函数图象 a=1 b=0 c=-4.png") << false;
    QTest::newRow("over an existing file")
        << QStringLiteral("old") << QStringLiteral("图.png") << QStringLiteral("图.png") << true;
    QTest::newRow("a name without .png gets it")
        << QStringLiteral("plain") << QStringLiteral("y = x² − 4")
        << QStringLiteral("y = x² − 4.png") << false;
    QTest::newRow("another suffix gets .png after it")
        << QStringLiteral("jpg") << QStringLiteral("图.jpg") << QStringLiteral("图.jpg.png")
        << false;
    QTest::newRow("blanks around the name go")
        << QStringLiteral("blanks") << QStringLiteral("  图 1.png  ") << QStringLiteral("图 1.png")
        << false;
}

void DrawingMenuTest::saveWritesThePngShown() {
    QFETCH(QString, subfolder);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(bool, existing);
    QDir folder(folder_.path());
    QVERIFY(folder.mkpath(subfolder));
    QVERIFY(folder.cd(subfolder));
    if (existing) {
        QFile old(folder.filePath(saved));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old picture\n") == 12);
    }
    const ParabixDriver window;
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    const QImage before = window.drawing();
    const SaveSeen seen =
        saveThroughTheDialog(window, QDir::toNativeSeparators(folder.filePath(typed)));
    QVERIFY(seen.dialog.shown);
    QVERIFY2(!seen.box.shown, qPrintable(seen.box.text));
    // That file alone, and PNG bytes in it.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{saved});
    QFile file(folder.filePath(saved));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(8) == QByteArray("\x89PNG\r\n\x1a\n"));
    file.close();
    const QImage read(folder.filePath(saved));
    QVERIFY2(!read.isNull(), qPrintable(folder.filePath(saved)));
    QCOMPARE(read.size(), before.size());
    VERIFY_WAITED(waitForDrawingOnScreen(window));
    QVERIFY2(samePixels(read, window.drawingOnScreen()),
             "the saved picture differs from what the screen shows");
    QVERIFY(window.drawing() == before);

    // The next save starts in the folder of this one.
    const SaveSeen next = saveThroughTheDialog(window, QString());
    QCOMPARE(next.dialog.folder, folder.absolutePath());
}

void DrawingMenuTest::failedSaveSaysSoAndKeepsTheFile_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("sizeLimit");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("reason");
    const QString tooLarge = QStringLiteral("文件超过了系统允许的大小，写不下。");
    QTest::newRow("a folder that is a plain file")
        << QStringLiteral("not a folder") << 0 << false
        << QStringLiteral("无法在这个文件夹里建立文件，请换一个文件夹或文件名。");
    QTest::newRow("size limit 0, new file")
        << QStringLiteral("size limit") << 0 << false << tooLarge;
    QTest::newRow("size limit 0, over an existing file")
        << QStringLiteral("size limit") << 0 << true << tooLarge;
    QTest::newRow("size limit below the PNG's size, new file")
        << QStringLiteral("size limit") << 600 << false << tooLarge;
    QTest::newRow("size limit below the PNG's size, over an existing file")
        << QStringLiteral("size limit") << 600 << true << tooLarge;
}

void DrawingMenuTest::failedSaveSaysSoAndKeepsTheFile() {
    QFETCH(QString, fault);
    QFETCH(int, sizeLimit);
    QFETCH(bool, existing);
    QFETCH(QString, reason);
#ifndef Q_OS_UNIX
    if (fault == QLatin1String("size limit")) {
        QSKIP("a file-size limit needs Linux");
    }
#endif
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QDir folder(work.path());
    const QByteArray old("old picture\n");
    QString target;
    if (fault == QLatin1String("not a folder")) {
        // A folder that cannot be written, whoever runs the test: its name
        // is that of a plain file.
        QFile plain(folder.filePath(QStringLiteral("讲义.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write(old) == old.size());
        target = QDir(plain.fileName()).filePath(QStringLiteral("二次函数图象.png"));
    } else {
        target = folder.filePath(QStringLiteral("图象.png"));
        if (existing) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
    }
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const ParabixDriver window;
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    const QImage before = window.drawing();
    // The file-size limit is lowered for the save alone.
    bool lowered = false;
    const auto sizeLimited = [&](bool saving) {
#ifdef Q_OS_UNIX
        static rlimit was{};
        if (saving && fault == QLatin1String("size limit")) {
            getrlimit(RLIMIT_FSIZE, &was);
            rlimit limit = was;
            limit.rlim_cur = static_cast<rlim_t>(sizeLimit);
            lowered = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        } else if (!saving && lowered) {
            setrlimit(RLIMIT_FSIZE, &was);
            lowered = false;
        }
#else
        Q_UNUSED(saving);
#endif
    };
    const SaveSeen seen =
        saveThroughTheDialog(window, QDir::toNativeSeparators(target), sizeLimited);
    QVERIFY(seen.dialog.shown);
    QVERIFY(seen.box.shown);
    QCOMPARE(seen.box.title, QStringLiteral("保存图象"));
    QCOMPARE(seen.box.icon, QMessageBox::Warning);
    QCOMPARE(
        seen.box.text,
        QStringLiteral("图象没有保存到“%1”。\n%2").arg(QDir::toNativeSeparators(target), reason));
    // The dialog again, on the folder and with the name it had.
    QVERIFY(seen.reopened.shown);
    QCOMPARE(seen.reopened.fileName, QFileInfo(target).fileName());
    QCOMPARE(seen.reopened.folder,
             fault == QLatin1String("not a folder") ? seen.dialog.folder : folder.absolutePath());
    // Nothing written or left behind, the old file byte for byte.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    QFile kept(fault == QLatin1String("not a folder") ? folder.filePath(QStringLiteral("讲义.txt"))
                                                      : target);
    if (existing || fault == QLatin1String("not a folder")) {
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
    }
    QVERIFY(window.drawing() == before);
    QVERIFY(window.form().isVisible());
}

QTEST_MAIN(DrawingMenuTest)
#include "parabix_drawing_menu_test.moc"
