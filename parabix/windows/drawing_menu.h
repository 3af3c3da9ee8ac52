// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QObject>
#include <QString>

class QAction;
class QImage;
class QMenu;
class QPoint;

namespace parabix {

class PlotSurface;

// The context menu of the drawing surface, through which the drawing leaves
// the program: "复制图象" puts it on the clipboard as an image, device pixel
// for device pixel as the screen shows it (and so does Ctrl+C while the
// surface has the keyboard focus), and "保存图象…" saves it as a PNG file
// chosen in a file dialog, by default 二次函数图象.png in the user's Pictures
// folder. The menu opens at a right click, the Menu key and Shift+F10.
//
// Neither changes the drawing. A save that fails says so in a message box
// and leaves any file of that name as it was; so does a copy that the
// clipboard refuses (on Windows, while another program holds it open).
class DrawingMenu : public QObject {
    Q_OBJECT
public:
    // Installs the menu on `surface`, which owns it.
    explicit DrawingMenu(PlotSurface *surface);

    void copyDrawing();
    void saveDrawing();

private:
    void showMenu(QPoint position);
    // Writes `drawing` into the PNG file `path` whole or not at all; the
    // reason for the user when it could not.
    [[nodiscard]] static QString writePng(const QImage &drawing, const QString &path);

    PlotSurface *surface_;
    QMenu *menu_;
    // Where the next save starts: the folder of the last one.
    QString folder_;
};

} // namespace parabix
