// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/geometry/surface_mapping.h"
#include "parabix/windows/form1.h"
#include "parabix/windows/parabix_application.h"
#include "parabix/windows/plot_surface.h"
#include "tests/parabix/support/expected_drawing.h"
#include "tests/parabix/support/parabix_driver.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/save_dialog_driver.h"
#include "tests/support/system_keys.h"
#include "tests/support/window_checks.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstddef>
#include <functional>
#include <vector>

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
    void handoutPictureIsDrawnAtFourTimesTheResolution();
    void handoutPictureOfPiledCurvesKeepsEveryPoint();
    void failedSaveSaysSoAndKeepsTheFile_data();
    void failedSaveSaysSoAndKeepsTheFile();

private:
    QTemporaryDir folder_;
};

namespace {

const QStringList kMenuItems{QStringLiteral("复制图象"), QStringLiteral("保存图象…"),
                             QStringLiteral("复制图象（四倍大小）"),
                             QStringLiteral("保存图象（四倍大小）…")};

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

// Chooses "保存图象…" from the menu opened by Shift+F10 with the keyboard
// (Down twice, Enter; "保存图象（四倍大小）…" with four times Down) and goes
// through the file dialog (saveThroughDialog).
SaveSeen saveThroughTheDialog(const ParabixDriver &window, const QString &path,
                              const std::function<void(bool)> &aroundTheSave = {}, int downs = 2) {
    QMenu *menu = openMenuBy(window, QStringLiteral("Shift+F10"));
    if (menu == nullptr) {
        return {};
    }
    return saveThroughDialog(
        [menu, downs] {
            for (int down = 0; down < downs; ++down) {
                QTest::keyClick(menu, Qt::Key_Down);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        },
        path, QStringLiteral("the file dialog of 保存图象…"), aroundTheSave);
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
    QTest::newRow("another suffix, over an existing file of the name saved")
        << QStringLiteral("jpg2") << QStringLiteral("图.jpg") << QStringLiteral("图.jpg.png")
        << true;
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
    // An existing file is replaced only once the user has said yes.
    QCOMPARE(seen.replaceQuestions.size(), existing ? 1 : 0);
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

void DrawingMenuTest::handoutPictureIsDrawnAtFourTimesTheResolution() {
    const ParabixDriver window;
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    const QImage before = window.drawing();
    const qreal ratio = window.surface()->devicePixelRatioF() * 4;
    // Drawn again at the screen's own resolution, the drawing is the one shown.
    QVERIFY(window.surface()->imageAt(window.surface()->devicePixelRatioF()) == before);

    // "复制图象（四倍大小）": Down three times passes the separator.
    QMenu *menu = openMenuBy(window, QStringLiteral("Menu key"));
    QVERIFY(menu != nullptr);
    for (int down = 0; down < 3; ++down) {
        QTest::keyClick(menu, Qt::Key_Down);
    }
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("复制图象（四倍大小）"));
    QTest::keyClick(menu, Qt::Key_Return);
    VERIFY_WAITED(
        waitUntil([] { return openMenu() == nullptr; }, QStringLiteral("the menu to close")));
    QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    const QSize area = window.surface()->contentsRect().size();
    QCOMPARE(copied.size(),
             QSize(devicePixels(area.width(), ratio), devicePixels(area.height(), ratio)));
    savePictureIfAsked(
        copied, QStringLiteral("parabix_handout_picture_%1_percent").arg(qRound(ratio * 25)));
    // Each point a square of the finer grid where the curve's own rounding
    // at that ratio puts it, over the axes and labels drawn at that ratio;
    // the picture enlarged would have its squares on the coarse grid.
    copied.setDevicePixelRatio(ratio);
    const ParabixDriver axesOnly;
    axesOnly.plot(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("100"));
    ExpectedDrawing expected(axesOnly.surface()->imageAt(ratio), window.background(), window.ink());
    expected.plotted(1.0F, 0.0F, -4.0F);
    const QString faults = expected.faultsIn(copied);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QImage enlarged = before.scaled(copied.size()).convertToFormat(QImage::Format_RGB32);
    enlarged.setDevicePixelRatio(ratio);
    QVERIFY2(!samePixels(enlarged, copied), "the picture is the screen's enlarged");
    QVERIFY(window.drawing() == before);

    // "保存图象（四倍大小）…" saves the same picture, named for it.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const SaveSeen seen = saveThroughTheDialog(
        window, QDir::toNativeSeparators(work.filePath(QStringLiteral("讲义图.png"))), {}, 4);
    QCOMPARE(seen.dialog.fileName, QStringLiteral("二次函数图象 a=1 b=0 c=-4 四倍.png"));
    QVERIFY2(!seen.box.shown, qPrintable(seen.box.text));
    QVERIFY(samePixels(QImage(work.filePath(QStringLiteral("讲义图.png"))), copied));
    QVERIFY(window.drawing() == before);
}

void DrawingMenuTest::handoutPictureOfPiledCurvesKeepsEveryPoint() {
    const ParabixDriver window;
    parabix::PlotSurface *pic = window.surface();
    const qreal ratio = pic->devicePixelRatioF() * 4;
    const ParabixDriver axesOnly;
    axesOnly.plot(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("100"));
    ExpectedDrawing expected(axesOnly.surface()->imageAt(ratio), window.background(), window.ink());

    // A curve cleared away is not drawn again; those piled up after the
    // clearing are, each point where its own sampling puts it, through the
    // labels and along the bottom edge too.
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    window.clickClear();
    const std::size_t keptAfterClear = pic->recordedCalls();
    struct Plot {
        QString a;
        QString b;
        QString c;
        float valueA;
        float valueB;
        float valueC;
    };
    const std::vector<Plot> plots{
        {QStringLiteral("0.3"), QStringLiteral("-1.7"), QStringLiteral("2.5"), 0.3F, -1.7F, 2.5F},
        {QString(), QString(), QStringLiteral("9"), 0.0F, 0.0F, 9.0F},
        {QString(), QStringLiteral("-0.02"), QStringLiteral("0.5"), 0.0F, -0.02F, 0.5F},
        {QStringLiteral("-1"), QStringLiteral("1"), QString(), -1.0F, 1.0F, 0.0F},
        {QString(), QString(), QStringLiteral("-10.03"), 0.0F, 0.0F, -10.03F},
    };
    for (const Plot &plot : plots) {
        window.plot(plot.a, plot.b, plot.c);
        expected.plotted(plot.valueA, plot.valueB, plot.valueC);
    }
    const QImage handout = pic->imageAt(ratio);
    const QString faults = expected.faultsIn(handout);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));

    // A press keeps its few drawing calls for the picture, not its 2001
    // points: the record does not grow by thousands a press.
    const std::size_t keptPerPress = (pic->recordedCalls() - keptAfterClear) / plots.size();
    QVERIFY2(keptPerPress < 20,
             qPrintable(QStringLiteral("%1 calls kept a press").arg(keptPerPress)));
}

void DrawingMenuTest::failedSaveSaysSoAndKeepsTheFile_data() {
    addFailedSaveRows(600, QStringLiteral("the PNG's size"));
}

void DrawingMenuTest::failedSaveSaysSoAndKeepsTheFile() {
    QFETCH(QString, fault);
    QFETCH(int, sizeLimit);
    QFETCH(bool, existing);
    QFETCH(QString, reason);
    if (fault == QLatin1String("size limit") && !FileSizeLimit::available()) {
        QSKIP("a file-size limit needs Linux");
    }
    const FailedSaveFolder folder(fault, existing, QStringLiteral("图象.png"),
                                  QStringLiteral("讲义.txt"), QByteArrayLiteral("old picture\n"));
    QVERIFY(folder.isValid());
    const QString target = folder.target();

    const ParabixDriver window;
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    const QImage before = window.drawing();
    // The file-size limit is lowered for the save alone.
    FileSizeLimit limit(fault == QLatin1String("size limit") ? sizeLimit : -1);
    const SaveSeen seen =
        saveThroughTheDialog(window, QDir::toNativeSeparators(target), limit.aroundTheSave());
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
    QCOMPARE(seen.reopened.folder, folder.reopenedFolder(seen.dialog.folder));
    // Nothing written or left behind, the old file byte for byte.
    const QString changes = folder.changes();
    QVERIFY2(changes.isEmpty(), qPrintable(changes));
    QVERIFY(window.drawing() == before);
    QVERIFY(window.form().isVisible());
}

QTEST_MAIN(DrawingMenuTest)
#include "parabix_drawing_menu_test.moc"
