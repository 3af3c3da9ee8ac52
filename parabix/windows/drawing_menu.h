// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "parabix/windows/curve_text.h"

#include <QList>
#include <QMenu>
#include <QString>

class QAction;
class QImage;

namespace parabix {

class PlotSurface;

// The context menu of the drawing surface, through which the drawing leaves
// the program: "复制图象" puts it on the clipboard as an image, device pixel
// for device pixel as the screen shows it (and so does Ctrl+C while the
// surface has the keyboard focus), and "保存图象…" saves it as a PNG file
// chosen in a file dialog, in the user's Pictures folder at first, by default
// named after the last curve plotted ("二次函数图象 a=1 b=0 c=-4.png"). A name
// is taken without leading and trailing blanks, and one that does not end in
// ".png" gets it added, so that the file holds what its name says. The menu
// opens at a right click, and at the surface's centre for the Menu key and
// Shift+F10 (installContextMenu). Below these two,
// "复制图象（四倍大小）" and "保存图象（四倍大小）…" do the same with the
// drawing made again at four times the screen's resolution, as sharp as the
// surface draws it at 400 % (named "… 四倍.png").
//
// Neither changes the drawing. A save that fails says why in a message box,
// leaves any file of that name as it was (WholeFileWriter), and opens the
// dialog again on the folder and name it had; so does a copy that the
// clipboard refuses (on Windows, while another program holds it open).
//
// The menu also keeps the list of curves plotted since the surface was last
// cleared, which the surface's accessible description reads out
// ("y = x² − 4").
class DrawingMenu : public QMenu {
    Q_OBJECT
public:
    // Installs the menu on `surface`, which owns it.
    explicit DrawingMenu(PlotSurface *surface);

    // The drawing at the screen's size, or drawn again at `enlargement`
    // times its resolution (PlotSurface::imageAt) for a printed handout.
    void copyDrawing(int enlargement = 1);
    void saveDrawing(int enlargement = 1);

    // What the surface shows: a curve plotted over what was there, or
    // nothing after clearing.
    void curvePlotted(Curve curve);
    void drawingCleared();

private:
    [[nodiscard]] QImage drawingAt(int enlargement) const;
    void describeCurves();
    // Encodes `drawing` as PNG and writes it into `path` whole or not at all;
    // the reason for the user when it could not.
    [[nodiscard]] static QString writePng(const QImage &drawing, const QString &path);

    PlotSurface *surface_;
    // Where the next save starts: the folder of the last one.
    QString folder_;
    // The curves plotted since the last clearing, each once, in order.
    QList<Curve> curves_;
};

} // namespace parabix
