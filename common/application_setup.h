#pragma once

class QApplication;
class QString;

// The program's version, as the version record and the package give it.
inline constexpr const char *kProgramVersion = "1.00";

// Reverse-DNS prefix of the programs' desktop entry, icon and metainfo names:
// the installed files of a program are named <prefix><program name in lower
// case>, e.g. org.kestrumparabix.kestrum.desktop.
inline constexpr const char *kDesktopIdPrefix = "org.kestrumparabix.";

// Everything both programs do to the application before their first window:
// identity (name, version, desktop entry), the Chinese font families the
// forms name, mapped to faces that a Debian desktop has, Qt's own Simplified
// Chinese texts (whatever the system locale; the programs start without them
// when they are not installed), the window icon, and Enter pressing the
// focused push button as Space does.
void setupApplication(QApplication &app, const QString &programName);

// Maps the Windows font families that the forms name ("宋体", "黑体",
// "楷体_GB2312", "WST_Engl") to the faces that stand in for them here.
void installFontSubstitutes();
