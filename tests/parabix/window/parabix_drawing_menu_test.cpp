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
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>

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
    void failedSaveSaysSoAndKeepsTheDrawing();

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

// Chooses "保存图象…" from the menu opened by Shift+F10 with the keyboard
// (Down twice, Enter), then in the file dialog types `path` over the name
// and presses Enter, or presses Esc when `path` is empty. Returns the
// message box that followed, if any.
MessageBoxSeen saveThroughTheDialog(const ParabixDriver &window, const QString &path,
                                    DialogSeen &seen) {
    QMenu *menu = openMenuBy(window, QStringLiteral("Shift+F10"));
    if (menu == nullptr) {
        return {};
    }
    // The dialog is read once it is on the screen, and the name typed once
    // it is the active window, so that the keys reach a name box with the
    // focus: typed into one without, the dialog keeps selected each folder
    // of the path that it selected on the way ("/tmp", ...), and Enter
    // opens that folder instead of saving. It is saved (Enter) once the
    // dialog takes the name typed, alone, as the file to save and its Save
    // button is enabled; on a busy machine the dialog may still be reading
    // its folder after it shows.
    bool typed = false;
    const auto fillIn = [&seen, &path, &typed] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->windowHandle() == nullptr ||
            !dialog->windowHandle()->isExposed()) {
            return false;
        }
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!typed) {
            const auto *label = dialog->findChild<QLabel *>(QStringLiteral("fileNameLabel"));
            seen = {true,
                    dialog->windowTitle(),
                    name != nullptr ? name->text() : QString(),
                    QDir(dialog->directory()).absolutePath(),
                    dialog->selectedNameFilter(),
                    label != nullptr ? label->text() : QString()};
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
        const bool takesTheName =
            files.size() == 1 &&
            (files.first() == file || files.first() == file + u'.' + dialog->defaultSuffix());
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
        QTest::keyClick(name, Qt::Key_Return);
        return true;
    };
    const auto choose = [menu] {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    };
    return runClosingMessageBox(
        [&] {
            runWhilePolling(
                choose, fillIn, [] { return true; },
                QStringLiteral("the file dialog of 保存图象…"));
        },
        QStringLiteral("saving the drawing"));
}

} // namespace

void DrawingMenuTest::initTestCase() {
    parabix::setUpParabixApplication(*qApp);
    // Qt's own dialog, which the test can drive, on every platform.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(folder_.isValid());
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
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    const QImage before = window.drawing();
    DialogSeen seen;
    const MessageBoxSeen box = saveThroughTheDialog(window, QString(), seen);
    QVERIFY(seen.shown);
    QVERIFY(!box.shown);
    QCOMPARE(seen.title, QStringLiteral("保存图象"));
    QCOMPARE(seen.fileName, QStringLiteral("二次函数图象.png"));
    QCOMPARE(seen.nameFilter, QStringLiteral("PNG 图象 (*.png)"));
    // Qt's own words in the dialog come from its Chinese translation.
    QVERIFY2(seen.nameLabel.contains(QStringLiteral("文件名")), qPrintable(seen.nameLabel));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString expectedFolder =
        !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
    QCOMPARE(seen.folder, QDir(expectedFolder).absolutePath());
    // Esc leaves the drawing as it was.
    QVERIFY(window.drawing() == before);
}

void DrawingMenuTest::saveWritesThePngShown_data() {
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("the default name in a folder named in Chinese")
        << QStringLiteral("讲义") << QStringLiteral("二次函数图象.png")
        << QStringLiteral("二次函数图象.png");
    QTest::newRow("a name without .png gets it")
        << QStringLiteral("plain") << QStringLiteral("y = x² − 4")
        << QStringLiteral("y = x² − 4.png");
}

void DrawingMenuTest::saveWritesThePngShown() {
    QFETCH(QString, subfolder);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QDir folder(folder_.path());
    QVERIFY(folder.mkpath(subfolder));
    QVERIFY(folder.cd(subfolder));
    const ParabixDriver window;
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    const QImage before = window.drawing();
    DialogSeen seen;
    const MessageBoxSeen box =
        saveThroughTheDialog(window, QDir::toNativeSeparators(folder.filePath(typed)), seen);
    QVERIFY(seen.shown);
    QVERIFY2(!box.shown, qPrintable(box.text));
    const QImage read(folder.filePath(saved));
    QVERIFY2(!read.isNull(), qPrintable(folder.filePath(saved)));
    QCOMPARE(read.size(), before.size());
    VERIFY_WAITED(waitForDrawingOnScreen(window));
    QVERIFY2(samePixels(read, window.drawingOnScreen()),
             "the saved picture differs from what the screen shows");
    QVERIFY(window.drawing() == before);

    // The next save starts in the folder of this one.
    DialogSeen next;
    saveThroughTheDialog(window, QString(), next);
    QCOMPARE(next.folder, folder.absolutePath());
}

void DrawingMenuTest::failedSaveSaysSoAndKeepsTheDrawing() {
    // A folder that cannot be written, whoever runs the test: its name is
    // that of a plain file.
    const QString notAFolder = QDir(folder_.path()).filePath(QStringLiteral("讲义.txt"));
    QFile plain(notAFolder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    QVERIFY(plain.write("kept") == 4);
    plain.close();
    const QString target = QDir(notAFolder).filePath(QStringLiteral("二次函数图象.png"));

    const ParabixDriver window;
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    const QImage before = window.drawing();
    DialogSeen seen;
    const MessageBoxSeen box = saveThroughTheDialog(window, QDir::toNativeSeparators(target), seen);
    QVERIFY(seen.shown);
    QVERIFY(box.shown);
    QCOMPARE(box.title, QStringLiteral("保存图象"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(target)), qPrintable(box.text));
    QVERIFY(window.drawing() == before);
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(plain.readAll(), QByteArray("kept"));
    QVERIFY(window.form().isVisible());
}

QTEST_MAIN(DrawingMenuTest)
#include "parabix_drawing_menu_test.moc"
