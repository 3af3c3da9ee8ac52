// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/startup/application_setup.h"
#include "common/startup/app_icon.h"
#include "common/startup/enter_clicks_focused_button.h"
#include "common/startup/keyboard_menus.h"
#include "common/startup/no_maximise_on_fixed_windows.h"
#include "common/startup/whole_frame_lines_style.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QStyleFactory>
#include <QTranslator>

namespace {

// Where Qt's own Simplified Chinese texts are looked for, first to last. On
// Windows the programs ship them beside themselves, in translations/, as Qt's
// installation folder is not theirs; elsewhere they come with the system's Qt.
QStringList qtTranslationFolders() {
    QStringList folders;
#ifdef Q_OS_WIN
    folders << QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#endif
    folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return folders;
}

// Qt's own texts (context menus of the text boxes, stock buttons) in
// Simplified Chinese; without them the programs start with Qt's English ones.
void installQtTranslations(QApplication &app) {
    auto *translator = new QTranslator(&app);
    const QStringList folders = qtTranslationFolders();
    for (const QString &folder : folders) {
        if (translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
            QApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

// The faces that stand in for a family the forms name, first choice first.
QStringList fontStandIns(const QString &formFamily) {
    // The face a Chinese Windows has comes first, then Debian's, then the
    // Chinese face that every Windows since 8 has.
    if (formFamily == QStringLiteral("楷体_GB2312")) {
        return {QStringLiteral("KaiTi"), QStringLiteral("KaiTi_GB2312"),
                QStringLiteral("AR PL UKai CN"), QStringLiteral("Microsoft YaHei")};
    }
    if (formFamily == QStringLiteral("宋体")) {
        return {QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Microsoft YaHei")};
    }
    if (formFamily == QStringLiteral("黑体")) {
        return {QStringLiteral("SimHei"), QStringLiteral("WenQuanYi Zen Hei"),
                QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Microsoft YaHei")};
    }
    if (formFamily == QStringLiteral("WST_Engl")) {
        // A Latin face of Chinese Windows 3.x that no later Windows has.
        return {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                QStringLiteral("Arial"), QStringLiteral("Tahoma")};
    }
    return {};
}

#ifdef Q_OS_WIN
// Qt's FreeType font engine, which draws as on Linux, instead of the native
// GDI one (this Qt has no DirectWrite engine). At a fractional scale (125,
// 150, 175 %) the GDI engine draws each glyph through a world transform into a
// bitmap sized and placed by GetGlyphOutline()'s metrics, and under Wine the
// glyphs come out with their left columns cut off ("b=" reads "ɔ=", "6" reads
// "5"). The platform plugin reads its options once, when the application is
// made: this runs before main(). A platform chosen in the environment is
// kept, and given the engine where it names none.
void chooseFreeTypeFontEngine() {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        platform = "windows";
    }
    if (platform.startsWith("windows") && !platform.contains("fontengine=")) {
        qputenv("QT_QPA_PLATFORM", platform + ":fontengine=freetype");
    }
}
Q_CONSTRUCTOR_FUNCTION(chooseFreeTypeFontEngine)
#endif

#ifdef Q_OS_WIN
// The face a Chinese Windows draws its interface in, or where it is missing
// (an older or another Windows, or Wine, whose prefix gives that name to the
// face that stands in for it) the sans faces that the forms' 黑体 stands for.
QString chineseInterfaceFace() {
    QStringList faces{QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Microsoft YaHei")};
    faces << fontStandIns(QStringLiteral("黑体"));
    for (const QString &face : std::as_const(faces)) {
        if (QFontDatabase::hasFamily(face)) {
            return face;
        }
    }
    return {};
}
#endif

} // namespace

void useChineseInterfaceFace() {
#ifdef Q_OS_WIN
    const QString chinese = chineseInterfaceFace();
    if (chinese.isEmpty()) {
        return;
    }
    // The platform's face first, as resolved, for the Latin letters and
    // digits (Tahoma under Wine, Segoe UI on a Windows in another language;
    // a Chinese Windows has Microsoft YaHei UI already).
    QFont font = QApplication::font();
    const QString latin = QFontInfo(font).family();
    font.setFamilies(latin == chinese ? QStringList{chinese} : QStringList{latin, chinese});
    QApplication::setFont(font);
#endif
}

void installFontSubstitutes() {
    // Where none of the named faces is installed, any face for Simplified
    // Chinese the machine has: the texts never show as boxes while one exists.
    QStringList anyChineseFace = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    // Windows names the vertical variant of each face with a leading "@".
    anyChineseFace.removeIf([](const QString &face) { return face.startsWith(u'@'); });
    for (const char *family : {"楷体_GB2312", "宋体", "黑体"}) {
        const QString formFamily = QString::fromUtf8(family);
        QFont::insertSubstitutions(formFamily, fontStandIns(formFamily) + anyChineseFace);
    }
    QFont::insertSubstitutions(QStringLiteral("WST_Engl"),
                               fontStandIns(QStringLiteral("WST_Engl")));
}

void setUpApplication(QApplication &app, const QString &programName) {
    // Fusion on Windows too, so that the controls are as on Linux: the forms'
    // sizes leave no room for the Windows style's item padding and thicker
    // frames (the results list would show less than its one row). The menu
    // bar's active title shows while the keyboard is in it, and the frame
    // lines stay whole at fractional scales.
    QApplication::setStyle(new KeyboardMenuBarStyle(
        new WholeFrameLinesStyle(QStyleFactory::create(QStringLiteral("Fusion")))));
    QApplication::setApplicationName(programName);
    QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    QApplication::setDesktopFileName(QString::fromLatin1(kDesktopIdPrefix) + programName.toLower());
    installFontSubstitutes();
    installQtTranslations(app);
    QApplication::setWindowIcon(appIcon());
    app.installEventFilter(new EnterClicksFocusedButton(&app));
    app.installEventFilter(new KeyboardMenus(&app));
    app.installEventFilter(new NoMaximiseOnFixedWindows(&app));
}
