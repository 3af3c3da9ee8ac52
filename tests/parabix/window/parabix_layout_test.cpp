// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "parabix/windows/form1.h"
#include "parabix/windows/parabix_application.h"
#include "parabix/windows/plot_surface.h"
#include "tests/parabix/support/parabix_driver.h"
#include "tests/support/gui_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

// The plot window as it stands before anything is plotted: its controls,
// their places, texts and names, the keyboard order, and closing it.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the test functions. Each of those builds its own ParabixDriver, so no
    // window state carries over from one to the next.
    void initTestCase() { parabix::setUpParabixApplication(*qApp); }
    void controlsSitAtTheirPlaces_data();
    void controlsSitAtTheirPlaces();
    void windowOpensAtItsClientSize();
    void resizingMovesNothingAndKeepsTheDrawing_data();
    void resizingMovesNothingAndKeepsTheDrawing();
    void showsItsTexts_data();
    void showsItsTexts();
    void instructionWrapsOntoTwoLines();
    void entryBoxIsDrawnOverItsLabel();
    void setsNoFontOrColour();
    void chineseInTheInterfaceFace_data();
    void chineseInTheInterfaceFace();
    void tabWalksTheKeyboardOrderBothWays();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
    void startsBlank();
    void surfaceShowsWhenItHasTheFocus();
    // Runs the event loop to its end: keep it last.
    void closingTheWindowEndsTheProgram();
};

// The rectangles are in twips. At 15 twips to a pixel, the ratio windowOpensAtItsClientSize
// divides by, Pic's side of 3015 is 201 pixels: the 199 of the drawing and one of frame on either
// side.
void LayoutTest::controlsSitAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");

    QTest::newRow("Label4 instruction") << "Label4" << QRect(360, 240, 1215, 495);
    // Reaches from 240 to 855 twips across, while Text1 starts at 600, so the two overlap on
    // purpose of the test: entryBoxIsDrawnOverItsLabel needs that shared area.
    QTest::newRow("Label1 a=") << "Label1" << QRect(240, 840, 615, 495);
    QTest::newRow("Text1 a") << "Text1" << QRect(600, 840, 975, 270);
    QTest::newRow("Label2 b=") << "Label2" << QRect(240, 1320, 255, 255);
    QTest::newRow("Text2 b") << "Text2" << QRect(600, 1320, 975, 270);
    QTest::newRow("Label3 c=") << "Label3" << QRect(240, 1800, 255, 255);
    QTest::newRow("Text3 c") << "Text3" << QRect(600, 1800, 975, 270);
    QTest::newRow("Command1 plot") << "Command1" << QRect(600, 2280, 975, 375);
    QTest::newRow("Command2 clear") << "Command2" << QRect(600, 2760, 975, 375);
    QTest::newRow("Pic surface") << "Pic" << QRect(1920, 120, 3015, 3015);
}

void LayoutTest::controlsSitAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    const ParabixDriver window;
    const auto *control = window.form().findChild<QWidget *>(name);
    QVERIFY(control != nullptr);
    // A widget's geometry is relative to its parent, so the comparison below only means a place in
    // the window if the parent is the form itself.
    QCOMPARE(control->parentWidget(), &window.form());
    QCOMPARE(control->geometry(), pixelsFromTwips(twips));
    QVERIFY(control->isVisible());
    QVERIFY(control->isEnabled());
}

void LayoutTest::windowOpensAtItsClientSize() {
    const ParabixDriver window;
    parabix::Form1 &form = window.form();
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    // 5250 / 15 by 3540 / 15 gives 350 × 236 pixels.
    const QSize client(5250 / 15, 3540 / 15);
    QCOMPARE(form.size(), client);
    // The opening size is also the smallest: the window can grow but not shrink below its
    // controls.
    QCOMPARE(form.minimumSize(), client);
}

void LayoutTest::resizingMovesNothingAndKeepsTheDrawing_data() {
    QTest::addColumn<bool>("maximise");

    QTest::newRow("dragged larger") << false;
    QTest::newRow("maximised") << true;
}

void LayoutTest::resizingMovesNothingAndKeepsTheDrawing() {
    QFETCH(bool, maximise);
    const ParabixDriver window;
    parabix::Form1 &form = window.form();
    window.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
    const QImage drawing = window.drawing();
    // Searches at all depths, so widgets nested inside a control are held to their places as well.
    // The places are noted before the resize and matched by index afterwards, so both lists must
    // keep the same order.
    const QList<QWidget *> controls = form.findChildren<QWidget *>();
    QList<QRect> places;
    for (const QWidget *control : controls) {
        places << control->geometry();
    }

    const QSize larger = form.size() + QSize(250, 150);
    if (maximise) {
        // Adds the maximised flag to the current state instead of replacing the other flags.
        form.setWindowState(form.windowState() | Qt::WindowMaximized);
        QVERIFY(form.isMaximized());
        // The test display has no window manager to enlarge the window; a
        // desktop's does, which needs room above the client size.
        form.resize(larger);
    } else {
        form.resize(larger);
    }
    // The size is waited for, not read at once, because a window system may apply its own size
    // after the request.
    VERIFY_WAITED(waitUntil([&form, larger] { return form.size() == larger; },
                            QStringLiteral("the window to be resized")));
    VERIFY_WAITED(waitUntilExposed(&form));
    // QWIDGETSIZE_MAX is Qt's value for a widget without an upper limit, so this fails if a
    // maximum size is ever set on the form.
    QCOMPARE(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    for (qsizetype i = 0; i < controls.size(); ++i) {
        QCOMPARE(controls[i]->geometry(), places[i]);
    }
    QCOMPARE(window.drawing(), drawing);
    parabix::PlotSurface *pic = window.surface();
    // Compares what the widget paints, without its frame, with the drawing taken before the
    // resize. QImage's equality also depends on the pixel format, hence the conversion.
    QCOMPARE(pic->grab(pic->contentsRect()).toImage().convertToFormat(drawing.format()), drawing);
    // For a person to look at, when asked: the picture asserts nothing.
    saveScreenshotIfAsked(&form, maximise ? QStringLiteral("parabix_form1_maximised")
                                          : QStringLiteral("parabix_form1_resized"));
}

void LayoutTest::showsItsTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("instruction, written with 清") << u"Label4"_s << u"清输入二次函数的系数"_s;
    QTest::newRow("a label") << u"Label1"_s << u"a="_s;
    QTest::newRow("b label") << u"Label2"_s << u"b="_s;
    QTest::newRow("c label") << u"Label3"_s << u"c="_s;
    QTest::newRow("plot button") << u"Command1"_s << u"函数图象"_s;
    QTest::newRow("clear button") << u"Command2"_s << u"清屏"_s;
}

void LayoutTest::showsItsTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    const ParabixDriver window;
    QCOMPARE(window.form().windowTitle(), QStringLiteral("Parabix"));
    // The same function serves labels and buttons: findChild with QLabel gives null for a button's
    // name, which leads to the other branch.
    if (const auto *label = window.form().findChild<QLabel *>(name)) {
        QCOMPARE(label->text(), text);
        // Shown whole: the ink of a label that does not wrap fits its width.
        QVERIFY(label->wordWrap() ||
                label->fontMetrics().tightBoundingRect(text).right() < label->width());
    } else {
        // The temporary byte array lives until the end of this statement, long enough for the call
        // but not for keeping the pointer.
        const QPushButton *button = window.button(name.toLatin1().constData());
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), text);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void LayoutTest::instructionWrapsOntoTwoLines() {
    const ParabixDriver window;
    const auto *label = window.form().findChild<QLabel *>(QStringLiteral("Label4"));
    QVERIFY(label->wordWrap());
    const int lineSpacing = label->fontMetrics().lineSpacing();
    const int textHeight = label->heightForWidth(label->width());
    // More than one line and less than three means two, with room for margins: with lines of 17
    // px, a height of 34 lies between 17 and 51.
    QVERIFY2(textHeight > lineSpacing && textHeight < 3 * lineSpacing,
             qPrintable(
                 QStringLiteral("%1 px of text, lines of %2 px").arg(textHeight).arg(lineSpacing)));
}

void LayoutTest::entryBoxIsDrawnOverItsLabel() {
    const ParabixDriver window;
    const QWidget *label = window.form().findChild<QWidget *>(QStringLiteral("Label1"));
    const QLineEdit *entry = window.box("Text1");
    // In pixels the label covers columns 16 to 56 and the box starts at 40, so the shared strip is
    // 17 wide. Were it empty, its centre would say nothing about stacking.
    const QRect overlap = label->geometry() & entry->geometry();
    QVERIFY(!overlap.isEmpty());
    // childAt returns the topmost child at a point, so this checks the stacking order: the box has
    // to be above the label there.
    QCOMPARE(window.form().childAt(overlap.center()), entry);
}

void LayoutTest::setsNoFontOrColour() {
    const ParabixDriver window;
    QList<QWidget *> widgets = window.form().findChildren<QWidget *>();
    // findChildren leaves out the object it is called on, so the form is added by hand.
    widgets << &window.form();
    for (const QWidget *widget : std::as_const(widgets)) {
        // These attributes mark a font or palette set on the widget itself. Comparing the values
        // would miss one set explicitly to the same value as the inherited one.
        QVERIFY2(!widget->testAttribute(Qt::WA_SetFont), qPrintable(widget->objectName()));
        QVERIFY2(!widget->testAttribute(Qt::WA_SetPalette), qPrintable(widget->objectName()));
        QVERIFY2(widget->styleSheet().isEmpty(), qPrintable(widget->objectName()));
    }
}

void LayoutTest::chineseInTheInterfaceFace_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("Label4") << QStringLiteral("Label4");
    QTest::newRow("Command1") << QStringLiteral("Command1");
    QTest::newRow("Command2") << QStringLiteral("Command2");
}

void LayoutTest::chineseInTheInterfaceFace() {
    QFETCH(QString, control);
    const ParabixDriver window;
    const QWidget *widget = window.control(qPrintable(control));
    QVERIFY(widget != nullptr);
    // The faces that the control's text is laid out in, as its label or
    // button draws it.
    QTextLayout layout(widget->property("text").toString(), widget->font());
    // QTextLayout has no glyph runs to give until a line has been created between beginLayout and
    // endLayout.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // A glyph run has a single raw font, so text pieced together from several fallback faces gives
    // several entries here.
    QStringList faces;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        faces << run.rawFont().familyName();
    }
#ifdef Q_OS_WIN
    // The face of a Chinese Windows' interface, or under Wine the name its
    // prefix gives to the sans face that stands in for it (Qt chose a Song
    // face there, or a brush face, 楷体).
    const QStringList expected{QStringLiteral("Microsoft YaHei UI"),
                               QStringLiteral("Microsoft YaHei")};
#else
    // A sans face for Simplified Chinese, as fontconfig gives it on Debian.
    const QStringList expected{QStringLiteral("WenQuanYi Zen Hei"),
                               QStringLiteral("Noto Sans CJK SC")};
#endif
    // One entry means that one face covers the whole text. This check must come first: on failure
    // QCOMPARE leaves the function, so constFirst is not called on an empty list.
    QCOMPARE(faces.size(), 1);
    QVERIFY2(expected.contains(faces.constFirst()), qPrintable(faces.constFirst()));
}

void LayoutTest::tabWalksTheKeyboardOrderBothWays() {
    const ParabixDriver window;
    QCOMPARE(QApplication::focusWidget(), window.box("Text1"));

    // Each key goes to whichever widget has the focus at that moment. Six steps are one full round
    // of the six controls, so the walk ends where it began and the backward walk can start from
    // Text1 again.
    const auto walk = [](Qt::Key key) {
        QStringList visited;
        for (int step = 0; step < 6; ++step) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    };
    QCOMPARE(walk(Qt::Key_Tab),
             QStringList({"Text2", "Text3", "Pic", "Command1", "Command2", "Text1"}));
    // The forward order reversed. A control added to the tab order changes both lists and the
    // number of steps.
    QCOMPARE(walk(Qt::Key_Backtab),
             QStringList({"Command2", "Command1", "Pic", "Text3", "Text2", "Text1"}));
}

void LayoutTest::controlsHaveAccessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QAccessible::Role>("role");

    QTest::newRow("box a") << u"Text1"_s << u"二次项系数 a"_s << QAccessible::EditableText;
    QTest::newRow("box b") << u"Text2"_s << u"一次项系数 b"_s << QAccessible::EditableText;
    QTest::newRow("box c") << u"Text3"_s << u"常数项 c"_s << QAccessible::EditableText;
    // A button is expected to be announced by its caption, whereas the entry boxes, which have no
    // caption, are expected to have descriptive names.
    QTest::newRow("plot button") << u"Command1"_s << u"函数图象"_s << QAccessible::Button;
    QTest::newRow("clear button") << u"Command2"_s << u"清屏"_s << QAccessible::Button;
    QTest::newRow("surface is a chart") << u"Pic"_s << u"函数图象绘图区"_s << QAccessible::Chart;
    QTest::newRow("label speaks its text")
        << u"Label4"_s << u"清输入二次函数的系数"_s << QAccessible::StaticText;
}

void LayoutTest::controlsHaveAccessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QAccessible::Role, role);
    const ParabixDriver window;
    auto *control = window.form().findChild<QWidget *>(name);
    // Qt keeps ownership of the returned interface, so it is not deleted here.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    QCOMPARE(accessible->role(), role);
}

void LayoutTest::startsBlank() {
    const ParabixDriver window;
    for (const char *name : {"Text1", "Text2", "Text3"}) {
        QVERIFY(window.box(name)->text().isEmpty());
    }
    // Not even the axes or their labels are there before the first plot.
    QCOMPARE(window.drawing(), window.blankDrawing());
}

void LayoutTest::surfaceShowsWhenItHasTheFocus() {
    const ParabixDriver window;
    parabix::PlotSurface *pic = window.surface();
    const QColor highlight = pic->palette().color(QPalette::Highlight);
    // Rules out a corner that already has the highlight colour, with which the check after
    // focusing would prove nothing.
    QVERIFY(pic->grab().toImage().pixelColor(0, 0) != highlight);
    // From Text1, where the focus starts, three tabs pass Text2 and Text3 and reach Pic. A change
    // to the tab order must be followed here.
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), pic);
    // The frame turns to the highlight colour; the drawing inside stays.
    const QImage shown = pic->grab().toImage();
    QCOMPARE(shown.pixelColor(0, 0), highlight);
    // The first and last pixels together touch all four sides of the frame.
    QCOMPARE(shown.pixelColor(pic->width() - 1, pic->height() - 1), highlight);
    QCOMPARE(shown.copy(pic->contentsRect()).convertToFormat(QImage::Format_RGB32),
             window.drawing());
}

void LayoutTest::closingTheWindowEndsTheProgram() {
    ParabixDriver window;
    // Queued with a zero delay so that it runs once exec has started. Capturing by reference is
    // fine because exec returns before the function's locals go away.
    QTimer::singleShot(0, &window.form(), [&] { window.form().close(); });
    // Should closing leave the program running, this ends the loop instead.
    QTimer::singleShot(kWaitDeadlineMs, qApp, [] { QCoreApplication::exit(1); });
    // Closing the last window ends the loop with 0, while the deadline ends it with 1 and fails
    // the comparison. After a successful close the deadline timer is still pending and would end a
    // later event loop with 1.
    QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(LayoutTest)
#include "parabix_layout_test.moc"
