// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// What the main window shows before anything is typed: places and sizes,
// fonts and the faces that stand in for them, colours, texts, the preset
// list, the photograph and the names a screen reader reads.

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/support/exact_float.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace {

// Every character of `text` that the widget's own face lacks: those would be
// drawn from some other face, or not at all.
QString missingGlyphs(const QFont &font, const QString &text) {
    // inFontUcs4 asks only the font's own face, while drawing text may quietly borrow glyphs from
    // another face. A character that looks fine on screen can therefore still be reported here.
    const QFontMetrics metrics(font);
    QString missing;
    // The text is walked by whole code points, because a character outside the Basic Multilingual
    // Plane takes two QChars and neither half could be looked up by itself. A character missing
    // twice is listed twice.
    for (const char32_t c : text.toUcs4()) {
        if (c != U' ' && !metrics.inFontUcs4(c)) {
            missing += QString::fromUcs4(&c, 1);
        }
    }
    return missing;
}

// The text a control shows, whatever its kind.
QString shownText(QWidget *widget) {
    // The casts are tried in turn and the first that fits decides. A widget that is none of the
    // three kinds gets the fixed sample at the end, so for such a widget the result is good for a
    // glyph check but is not its real content.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        return label->text();
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        return button->text();
    }
    if (auto *list = qobject_cast<QListWidget *>(widget)) {
        QString all;
        for (int row = 0; row < list->count(); ++row) {
            // The rows are joined without a separator: the result serves to check glyphs, not to
            // tell rows apart.
            all += list->item(row)->text();
        }
        return all;
    }
    // The entry box and the results list show numbers and result lines.
    return QStringLiteral("-0123456789.=+*E");
}

} // namespace

// Qt Test calls each _data slot to fill a table, then runs the slot of the same name without _data
// once per row. Every test body builds its own KestrumDriver, so the steps inside one test do not
// rely on a window left by another.
class Form1LayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the other slots. The order matters to fonts_data, which reads
    // QApplication::font() and must see the application already set up.
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }

    void clientAreaIsFixed();
    void controlGeometry_data();
    void controlGeometry();
    void labelsSizedToTheirText_data();
    void labelsSizedToTheirText();
    void fonts_data();
    void fonts();
    void textColours_data();
    void textColours();
    void captions_data();
    void captions();
    void noAccessKeysOrShortcuts();
    void presetListStructure();
    void photograph();
    void resultsListIsOneRowWithArrows();
    void everyControlHasAnAccessibleName();
};

void Form1LayoutTest::clientAreaIsFixed() {
    KestrumDriver window;
    kestrum::Form1 *form = window.form1();
    QCOMPARE(form->centralWidget()->size(), QSize(472, 625));
    QCOMPARE(form->centralWidget()->y(), form->menuBar()->height());
    // The menu bar's height is read, not assumed, since it depends on style and font: with a bar
    // of 22 pixels the window must be 472 x 647.
    QCOMPARE(form->size(), QSize(472, 625 + form->menuBar()->height()));
    // Equal minimum and maximum sizes are what fix the window. Qt clamps the resize below to them,
    // so asking for 600 x 800 must leave the central widget as it was.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    form->resize(600, 800);
    VERIFY_WAITED(waitForWindowSystem(form));
    QCOMPARE(form->centralWidget()->size(), QSize(472, 625));
}

// Each rectangle is x, y, width, height in twips. Label1 and Label2 are left out because their
// size follows from their text; labelsSizedToTheirText has their positions.
void Form1LayoutTest::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");

    // clang-format off
    QTest::newRow("List1: preset text at the top") << "List1" << QRect(480, 120, 6135, 2580);
    QTest::newRow("Label5: heading") << "Label5" << QRect(480, 2880, 1455, 375);
    QTest::newRow("Label6: second statement") << "Label6" << QRect(480, 3840, 6135, 375);
    QTest::newRow("Text1: entry, left of the buttons") << "Text1" << QRect(600, 4920, 2055, 495);
    QTest::newRow("Command2: first button") << "Command2" << QRect(2880, 4920, 855, 495);
    QTest::newRow("Command1: second button") << "Command1" << QRect(4080, 4920, 975, 495);
    QTest::newRow("Command3: third button") << "Command3" << QRect(5400, 4920, 855, 495);
    // The right edge is 600 + 5655 = 6255, the same as Command3's 5400 + 855, and the left edge is
    // that of Text1. Moving either neighbour breaks this alignment.
    QTest::newRow("L1: results, entry to last button") << "L1" << QRect(600, 5640, 5655, 495);
    QTest::newRow("Picture1: keeps its box, not the photo's size") << "Picture1" << QRect(600, 6240, 4095, 2655);
    QTest::newRow("Label4: date") << "Label4" << QRect(5160, 8640, 1215, 255);
    // clang-format on
}

void Form1LayoutTest::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    KestrumDriver window;
    QCOMPARE(window.control(name)->geometry(), pixelsFromTwips(twips));
    // isVisible is true only if every ancestor is shown too, so this also fails when the window
    // itself is not on screen.
    QVERIFY(window.control(name)->isVisible());
    QVERIFY(window.control(name)->isEnabled());
}

void Form1LayoutTest::labelsSizedToTheirText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("twips");
    QTest::newRow("Label2: first statement") << "Label2" << QPoint(480, 3360);
    QTest::newRow("Label1: entry prompt") << "Label1" << QPoint(600, 4440);
}

void Form1LayoutTest::labelsSizedToTheirText() {
    QFETCH(QString, name);
    QFETCH(QPoint, twips);
    KestrumDriver window;
    auto *label = qobject_cast<QLabel *>(window.control(name));
    // Fifteen twips make one pixel here: Label2 at (480, 3360) must be at (32, 224), and Label1 at
    // (600, 4440) at (40, 296).
    QCOMPARE(label->pos(), twips / 15);
    QCOMPARE(label->size(), label->sizeHint());
    const QFontMetrics metrics(label->font());
    QVERIFY(label->width() >= metrics.horizontalAdvance(label->text()));
    QVERIFY(label->height() >= metrics.height());
    // QRect::right() is left + width - 1, the last column covered, so in a client area 472 wide
    // the largest value allowed is 471.
    QVERIFY(label->geometry().right() < window.form1()->centralWidget()->width());
}

void Form1LayoutTest::fonts_data() {
    QTest::addColumn<QString>("name");
    // The family is the name the control asks for; the faces column lists those that may really be
    // drawn when that name is not installed. A machine with none of a row's faces fails that row.
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QStringList>("faces");

    const QStringList kai{"KaiTi", "AR PL UKai CN"};
    const QStringList song{"SimSun", "AR PL UMing CN", "Noto Serif CJK SC"};
    const QStringList hei{"SimHei", "WenQuanYi Zen Hei", "Noto Sans CJK SC"};
    // clang-format off
    QTest::newRow("List1: Kai 10.5") << "List1" << "楷体_GB2312" << 10.5 << true << kai;
    QTest::newRow("Label5: Kai 15") << "Label5" << "楷体_GB2312" << 15.0 << true << kai;
    QTest::newRow("Label2: Kai 12") << "Label2" << "楷体_GB2312" << 12.0 << true << kai;
    QTest::newRow("Label6: Kai 12") << "Label6" << "楷体_GB2312" << 12.0 << true << kai;
    QTest::newRow("Label1: Hei 10.5") << "Label1" << "黑体" << 10.5 << true << hei;
    QTest::newRow("Text1: Song 21.75") << "Text1" << "宋体" << 21.75 << true << song;
    QTest::newRow("L1: Song 21.75") << "L1" << "宋体" << 21.75 << true << song;
    QTest::newRow("Label4: WST_Engl 9") << "Label4" << "WST_Engl" << 9.0 << true << QStringList{"DejaVu Sans", "Liberation Sans"};
    // clang-format on
    // The buttons keep the window's default font.
    const QFont standard = QApplication::font();
    // Read at run time because the default font differs between systems. The only face accepted is
    // the one this font itself resolves to.
    const QStringList standardFaces{QFontInfo(standard).family()};
    for (const char *button : {"Command1", "Command2", "Command3"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1: default font").arg(button)))
            << button << standard.family() << standard.pointSizeF() << standard.bold()
            << standardFaces;
    }
}

void Form1LayoutTest::fonts() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QStringList, faces);
    KestrumDriver window;
    QWidget *control = window.control(name);
    const QFont font = control->font();
    // QFont::family() returns the requested name even if no such font is installed; QFontInfo,
    // further down, tells which face was matched.
    QCOMPARE(font.family(), family);
    // QCOMPARE on doubles allows a small tolerance. An exact comparison is possible because sizes
    // such as 10.5 and 21.75 have exact binary values.
    COMPARE_EXACT(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    const QString face = QFontInfo(font).family();
    QVERIFY2(faces.contains(face), qPrintable(QStringLiteral("drawn in ") + face));
    // Comparing with an empty string, instead of testing for emptiness, makes a failure print the
    // missing characters.
    QCOMPARE(missingGlyphs(font, shownText(control)), QString());
}

void Form1LayoutTest::textColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Label5: dark red") << "Label5" << QColor(128, 0, 0);
    QTest::newRow("Label2: red") << "Label2" << QColor(192, 0, 0);
    QTest::newRow("Label6: red") << "Label6" << QColor(192, 0, 0);
    QTest::newRow("Label1: black") << "Label1" << QColor(0, 0, 0);
}

void Form1LayoutTest::textColours() {
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    KestrumDriver window;
    QWidget *label = window.control(name);
    // Both colour groups are compared so that the text keeps its colour when another window is in
    // front.
    QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), colour);
    QCOMPARE(label->palette().color(QPalette::Inactive, QPalette::WindowText), colour);
}

void Form1LayoutTest::captions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // clang-format off
    QTest::newRow("Form1: caption with 德") << "Form1" << "哥德巴赫猜想（陈氏定理）";
    QTest::newRow("Label5") << "Label5" << "陈氏定理";
    QTest::newRow("Label2: ASCII '(' and full-width '）'") << "Label2" << "1.任意>=6 的偶数 = 质数1 + 某个自然数(含质数）";
    QTest::newRow("Label6") << "Label6" << "2.非质数的自然数 = 质数2 * 质数3";
    QTest::newRow("Label1: space before 的") << "Label1" << "请输入任意大于等于6 的数";
    QTest::newRow("Label4") << "Label4" << "2007.10";
    QTest::newRow("Command2") << "Command2" << "初始化";
    QTest::newRow("Command1") << "Command1" << "验证1";
    QTest::newRow("Command3") << "Command3" << "验证2";
    QTest::newRow("vb1: menu title with 得, not 德") << "vb1" << "哥得巴赫猜想";
    QTest::newRow("vb2") << "vb2" << "退出";
    QTest::newRow("vb3") << "vb3" << "使用说明";
    QTest::newRow("vb4") << "vb4" << "帮助";
    QTest::newRow("vb5") << "vb5" << "关于";
    // clang-format on
}

void Form1LayoutTest::captions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    KestrumDriver window;
    kestrum::Form1 *form = window.form1();
    QString shown;
    // The form is tested first because findChild looks only below it. Of the menu names, vb1 and
    // vb3 are found as QMenu and vb2, vb4 and vb5 as QAction; any remaining name is taken as a
    // control's.
    if (name == QLatin1String("Form1")) {
        shown = form->windowTitle();
    } else if (auto *menu = form->findChild<QMenu *>(name)) {
        shown = menu->title();
    } else if (auto *action = form->findChild<QAction *>(name)) {
        shown = action->text();
    } else {
        shown = shownText(window.control(name));
    }
    QCOMPARE(shown, caption);
}

void Form1LayoutTest::noAccessKeysOrShortcuts() {
    KestrumDriver window;
    kestrum::Form1 *form = window.form1();
    // The menu bar in order: two menus, then their items.
    const auto menus = form->menuBar()->actions();
    // QCOMPARE leaves the function when it fails, so the two indexes below are not reached with
    // fewer menus.
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("vb1"));
    QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("vb3"));
    QStringList items;
    for (QAction *menu : menus) {
        // In Qt's menu and button texts '&' marks the next character as the access key. A shortcut
        // can also be set without touching the text, hence the separate checks on shortcut().
        QVERIFY(!menu->text().contains(QLatin1Char('&')));
        for (QAction *item : menu->menu()->actions()) {
            items << item->objectName();
            QVERIFY(!item->text().contains(QLatin1Char('&')));
            QVERIFY(item->shortcut().isEmpty());
            QVERIFY(item->isEnabled() && item->isVisible());
        }
    }
    // Fixes the order as well as the number of items. The extra parentheses keep the preprocessor
    // from splitting the macro argument at the commas within the braces.
    QCOMPARE(items, (QStringList{"vb2", "vb4", "vb5"}));
    for (const char *name : {"Command1", "Command2", "Command3"}) {
        QPushButton *button = window.button(QString::fromLatin1(name));
        QVERIFY(!button->text().contains(QLatin1Char('&')));
        QVERIFY(button->shortcut().isEmpty());
        QVERIFY(!button->isDefault() && !button->autoDefault());
    }
}

void Form1LayoutTest::presetListStructure() {
    KestrumDriver window;
    QListWidget *list = window.list1();
    QVERIFY(!list->isSortingEnabled());
    const QStringList items = window.presetItems();
    QCOMPARE(items.size(), 21);
    QCOMPARE(items[0], QStringLiteral("  哥德巴赫猜想:"));
    QCOMPARE(items[1], QStringLiteral(" "));
    QString running;
    // Items are counted from 1, so item 3 is items[2]. From there to 21 the odd items hold text
    // and the even ones must be wholly empty; item 2, a single space, is the exception checked
    // above.
    for (int item = 3; item <= 21; ++item) {
        const QString &text = items[item - 1];
        if (item % 2 == 0) {
            QVERIFY2(text.isEmpty(), qPrintable(QString::number(item)));
            continue;
        }
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QString::number(item)));
        // Broken by hand at about 24 characters; paragraphs at items 3 and 7.
        QVERIFY2(text.size() <= 26, qPrintable(text));
        // The indent is the length lost by removing leading spaces: three spaces before ten
        // characters give 13 - 10 = 3. The removal works on a copy because it changes the string
        // in place. Only ASCII spaces count.
        const qsizetype indent =
            text.size() - QString(text).remove(QRegularExpression("^ +")).size();
        if (item == 3 || item == 7) {
            QVERIFY2(indent == 3 || indent == 4, qPrintable(text));
        } else {
            QCOMPARE(indent, 0);
        }
        // Joining the trimmed rows lets a phrase broken across two of them still be found.
        // Trimming also drops a space at the break, so "1 + 2" is found only if no row ends or
        // begins at one of its spaces.
        running += text.trimmed();
    }
    QVERIFY(running.contains(QStringLiteral("明珠")));
    QVERIFY(running.contains(QStringLiteral("1 + 2")));
    QVERIFY(running.contains(QStringLiteral("1966")));
    QVERIFY(running.contains(QStringLiteral("陈氏定理")));
}

void Form1LayoutTest::photograph() {
    QImageReader reader(QStringLiteral(":/photo.jpg"));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage photo = reader.read();
    QCOMPARE(photo.size(), QSize(270, 168));
    // Grey pixels have equal red, green and blue, which is why comparing red alone is enough at
    // the end of this test.
    QVERIFY(photo.isGrayscale());

    KestrumDriver window;
    auto *picture = qobject_cast<QLabel *>(window.control(QStringLiteral("Picture1")));
    QCOMPARE(picture->pixmap().size(), QSize(270, 168));
    QVERIFY(!picture->hasScaledContents());
    QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // The box is 4095 x 2655 twips, and 15 twips to the pixel give 273 x 177: slightly larger than
    // the photo, which is neither stretched nor centred in it.
    QCOMPARE(picture->size(), QSize(273, 177));
    // The photo sits at the box's top left, inside its frame.
    const QImage shown = picture->grab().toImage();
    const int frame = picture->frameWidth();
    // Pixel (135, 84) is the middle of the 270 x 168 photo. The grabbed image includes the label's
    // frame, so with a frame of 1 the same spot is at (136, 85).
    QCOMPARE(QColor(shown.pixel(frame + 135, frame + 84)).red(),
             QColor(photo.pixel(135, 84)).red());
}

void Form1LayoutTest::resultsListIsOneRowWithArrows() {
    KestrumDriver window;
    // The entry 10 yields two result lines, and the checks on index (1, 0) need the second.
    window.type(QStringLiteral("10"));
    window.click(QStringLiteral("Command1"));
    QAbstractItemView *list = window.l1();
    const int row = list->sizeHintForRow(0);
    QVERIFY(list->viewport()->height() >= row);
    // With the check before it, this means one whole row and less than two: for a row of 30
    // pixels, a viewport of 30 to 59.
    QVERIFY(list->viewport()->height() < 2 * row);
    QVERIFY(QFontMetrics(list->font()).height() <= row);
    // Every row is as high as the first.
    QCOMPARE(list->visualRect(list->model()->index(1, 0)).height(), row);
    QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(list->verticalScrollBar()->isVisible());
    // A line with an eight-digit number fits across the list (wider lines are
    // drawn condensed: kestrum_results_whole_lines_test); a line's tooltip
    // begins with the line.
    const QFontMetrics metrics(list->font());
    // Measured against the viewport, not the list, because the frame and the permanent scroll bar
    // take part of the list's width.
    QVERIFY(metrics.horizontalAdvance(QStringLiteral(" 16777216= 3+ 16777213")) <=
            list->viewport()->width());
    // section with 0, 0 takes the text before the first line break, or all of it if there is none,
    // so the tooltip may go on with further lines.
    QCOMPARE(list->model()->index(1, 0).data(Qt::ToolTipRole).toString().section(u'\n', 0, 0),
             QStringLiteral(" 10= 5+ 5"));
}

void Form1LayoutTest::everyControlHasAnAccessibleName() {
    KestrumDriver window;
    // Direct children only: the lists contain viewports and scroll bars of their own, which would
    // upset the count and need no names here.
    const auto controls = window.form1()->centralWidget()->findChildren<QWidget *>(
        QString(), Qt::FindDirectChildrenOnly);
    // The ten controls of controlGeometry_data and the two labels of labelsSizedToTheirText_data.
    // A new control has to be added to this number.
    QCOMPARE(controls.size(), 12);
    for (QWidget *control : controls) {
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            QCOMPARE(control->accessibleName(), button->text());
        }
    }
}

// Supplies main() and creates the QApplication that initTestCase reaches through qApp. The moc
// output is included after it because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(Form1LayoutTest)
#include "kestrum_form1_layout_test.moc"
