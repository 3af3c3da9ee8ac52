#include "common/startup/application_setup.h"
#include "common/startup/enter_clicks_focused_button.h"
#include "packaging/icon/app_icon.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace {

// Qt's own texts (context menus of the text boxes, stock buttons) in
// Simplified Chinese, from the translations folder of the Qt installation.
void installQtTranslations(QApplication &app) {
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_zh_CN"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

void installFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("楷体_GB2312"),
                               {QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN")});
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                                QStringLiteral("Noto Serif CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("黑体"),
                               {QStringLiteral("SimHei"), QStringLiteral("WenQuanYi Zen Hei"),
                                QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("WST_Engl"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

void setUpApplication(QApplication &app, const QString &programName) {
    QApplication::setApplicationName(programName);
    QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    QApplication::setDesktopFileName(QString::fromLatin1(kDesktopIdPrefix) + programName.toLower());
    installFontSubstitutes();
    installQtTranslations(app);
    QApplication::setWindowIcon(appIcon());
    app.installEventFilter(new EnterClicksFocusedButton(&app));
}
