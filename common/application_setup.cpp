/*
 * Gives the application its name and version and registers substitutes for the font families the
 * forms ask for. Both are settings of the whole process, so they reach every window without being
 * passed on.
 */
#include "application_setup.h"

#include <QApplication>
#include <QFont>
#include <QString>
#include <QStringList>

void installFontSubstitutes() {
    // The order is the preference: Qt turns to the substitutes when the named family is missing,
    // trying them from first to last.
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

void setupApplication(QApplication &app, const QString &programName) {
    QApplication::setApplicationName(programName);
    QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    installFontSubstitutes();
    // The setters are static, so app itself is not needed.
    Q_UNUSED(app);
}
