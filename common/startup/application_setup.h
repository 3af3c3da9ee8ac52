// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

// kProgramVersion and kDesktopIdPrefix, as the build gives them.
#include "common/startup/program_identity.h"

class QApplication;
class QString;

// Everything both programs do to the application before their first window:
// identity (name, version, desktop entry), the Chinese font families the
// forms name, mapped to faces that a Debian desktop or a Windows has, Qt's own
// Simplified Chinese texts (whatever the system locale; on Windows from the
// program's folder, translations/; the programs start without them when they
// are not there), the window icon, Enter pressing the focused push button
// as Space does, the menus a keyboard user reaches (KeyboardMenus,
// KeyboardMenuBarStyle), and no maximise button where it would do nothing
// (NoMaximiseOnFixedWindows).
void setUpApplication(QApplication &app, const QString &programName);

// Maps the Windows font families that the forms name ("宋体", "黑体",
// "楷体_GB2312", "WST_Engl") to the faces that stand in for them: the face of
// a Chinese Windows, Debian's, what any Windows has, and for the Chinese ones
// last any face for Simplified Chinese installed.
void installFontSubstitutes();

// On Windows, makes the application's default font draw Chinese in the face
// a Chinese Windows draws its interface in (Microsoft YaHei UI, or what stands
// in for it), keeping the platform's face and size for Latin letters and
// digits: left to itself, Qt there draws Chinese in whichever face it finds
// first for Han characters (under Wine a brush face, 楷体, or a Song face).
// Elsewhere it does nothing: fontconfig gives Qt a sans face for Chinese.
void useChineseInterfaceFace();
