#pragma once

class QApplication;
class QString;

// The program's version, as the version record and the package give it.
inline constexpr const char *kProgramVersion = "1.00";

// Everything both programs do to the application before their first window:
// identity (name and version) and the Chinese font families the forms name,
// mapped to faces that a Debian desktop has.
void setupApplication(QApplication &app, const QString &programName);

// Maps the Windows font families that the forms name ("宋体", "黑体",
// "楷体_GB2312", "WST_Engl") to the faces that stand in for them here.
void installFontSubstitutes();
