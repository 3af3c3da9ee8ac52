// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The Help and About windows of Kestrum, reached from the main window's menu
// with real mouse clicks and keystrokes: switching, what each window holds,
// and the layout of its controls.
#include "kestrum/windows/form2.h"
#include "kestrum/windows/form3.h"
#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/support/exact_float.h"
#include "tests/support/gui_test_support.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

#include <memory>

namespace {

// The names of the visible windows, for comparing against the one expected.
QString visibleWindowNames() {
    QStringList names;
    const QWidgetList shown = KestrumDriver::visibleWindows();
    for (const QWidget *window : shown) {
        names << window->objectName();
    }
    return names.join(QLatin1Char(','));
}

int leadingSpaces(const QString &line) {
    int count = 0;
    while (count < line.size() && line.at(count) == u' ') {
        ++count;
    }
    return count;
}

// Where the glyphs of each nonblank line of the box are drawn, in the
// coordinates of the window.
QList<QRect> inkOfLines(const QPlainTextEdit *box) {
    QList<QRect> rects;
    const QWidget *viewport = box->viewport();
    // contentOffset() and blockBoundingGeometry() are protected: a subclass
    // may name them, and the member pointers it takes are called on the box
    // itself (the box is no Peek, so it must not be cast to one).
    struct Peek : QPlainTextEdit {
        static QPointF offset(const QPlainTextEdit *b) {
            constexpr auto member = &Peek::contentOffset;
            return (b->*member)();
        }
        static QRectF bounds(const QPlainTextEdit *b, const QTextBlock &block) {
            constexpr auto member = &Peek::blockBoundingGeometry;
            return (b->*member)(block);
        }
    };
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed().isEmpty()) {
            continue;
        }
        const QPointF origin = Peek::bounds(box, block).topLeft() + Peek::offset(box);
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF ink = layout->lineAt(i).naturalTextRect().translated(origin);
            rects << QRect(viewport->mapTo(box->window(), ink.topLeft().toPoint()),
                           ink.size().toSize());
        }
    }
    return rects;
}

// One row for each secondary window: the menu item that opens it, its name.
void addBothWindows() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::newRow("help") << QStringLiteral("vb4") << QStringLiteral("Form3");
    QTest::newRow("about") << QStringLiteral("vb5") << QStringLiteral("Form2");
}

// Records in which order the three windows are shown and hidden.
class ShowHideLog : public QObject {
public:
    ShowHideLog() { qApp->installEventFilter(this); }
    ~ShowHideLog() override { qApp->removeEventFilter(this); }
    ShowHideLog(const ShowHideLog &) = delete;
    ShowHideLog &operator=(const ShowHideLog &) = delete;

    QStringList entries;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget != nullptr && widget->isWindow() && widget->objectName().startsWith(u"Form") &&
            (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            entries << (event->type() == QEvent::Show ? QStringLiteral("show ")
                                                      : QStringLiteral("hide ")) +
                           widget->objectName();
        }
        return false;
    }
};

} // namespace

class HelpAboutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void helpThenBackKeepsMainWindow();
    void closingThroughTitleBarGoesBack_data();
    void closingThroughTitleBarGoesBack();
    void helpTextHasItsLinesInOrder();
    void aboutTextHasItsStructure();
    void everyLineShowsUnwrapped_data();
    void everyLineShowsUnwrapped();
    void aboutButtonLiesOnTopAndWorks();
    void windows_data();
    void windows();
    void controls_data();
    void controls();
    void helpWindowOpensAtStoredPosition();
    void keyboardOrder_data();
    void keyboardOrder();
    void mainWindowGivesNoFocusAsItHides_data();
    void mainWindowGivesNoFocusAsItHides();
    // Types into the text boxes: runs last, after the tests of their texts.
    void reopeningKeepsWindowAndEdits_data();
    void reopeningKeepsWindowAndEdits();

private:
    // Chooses the menu item and checks that only its window is visible then.
    QWidget *open(const QString &actionName, const QString &windowName);
    // The same for the window of the current data row (columns action, window).
    QWidget *openRowWindow();

    std::unique_ptr<KestrumDriver> driver_;
};

void HelpAboutTest::initTestCase() {
    kestrum::setUpKestrumApplication(*qApp);
    driver_ = std::make_unique<KestrumDriver>();
}

void HelpAboutTest::init() {
    QCOMPARE(visibleWindowNames(), QStringLiteral("Form1"));
}

void HelpAboutTest::cleanup() {
    // A failed test may leave a secondary window up, or none: go back the
    // user's way where possible.
    driver_->backToForm1();
}

void HelpAboutTest::cleanupTestCase() {
    driver_.reset();
}

QWidget *HelpAboutTest::open(const QString &actionName, const QString &windowName) {
    QWidget *window = driver_->openFromMenu(actionName);
    if (window == nullptr || window->objectName() != windowName) {
        qWarning("%s did not show only %s but: %s", qPrintable(actionName), qPrintable(windowName),
                 qPrintable(visibleWindowNames()));
        return nullptr;
    }
    return window;
}

QWidget *HelpAboutTest::openRowWindow() {
    QFETCH(QString, action);
    QFETCH(QString, window);
    return open(action, window);
}

void HelpAboutTest::helpThenBackKeepsMainWindow() {
    driver_->type(QStringLiteral("10"));
    driver_->click(QStringLiteral("Command1"));
    const QStringList listed = driver_->results();
    QCOMPARE(listed.mid(listed.size() - 2),
             (QStringList{QStringLiteral(" 10= 3+ 7"), QStringLiteral(" 10= 5+ 5")}));

    ShowHideLog log;
    QWidget *help = open(QStringLiteral("vb4"), QStringLiteral("Form3"));
    QVERIFY(help != nullptr);
    driver_->clickBack(help);
    QCOMPARE(visibleWindowNames(), QStringLiteral("Form1"));
    // The new window appears before the old one goes, both ways round.
    QCOMPARE(log.entries,
             (QStringList{QStringLiteral("show Form3"), QStringLiteral("hide Form1"),
                          QStringLiteral("hide Form3"), QStringLiteral("show Form1")}));

    QCOMPARE(driver_->text1()->text(), QStringLiteral("10"));
    QCOMPARE(driver_->results(), listed);
    COMPARE_EXACT(driver_->form1()->number(), 10.0F);
}

void HelpAboutTest::closingThroughTitleBarGoesBack_data() {
    addBothWindows();
}

void HelpAboutTest::closingThroughTitleBarGoesBack() {
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    const QPointer<QWidget> secondary = openRowWindow();
    QVERIFY(secondary != nullptr);

    // close() sends the same close event as the title bar's close button.
    QVERIFY(secondary->close());
    QCOMPARE(visibleWindowNames(), QStringLiteral("Form1"));
    KestrumDriver::waitForSwitch(secondary, driver_->form1());
    QVERIFY(secondary != nullptr);
    QCOMPARE(lastClosed.count(), 0);

    QCOMPARE(openRowWindow(), secondary.data());
    driver_->clickBack(secondary);
    QCOMPARE(visibleWindowNames(), QStringLiteral("Form1"));
}

void HelpAboutTest::helpTextHasItsLinesInOrder() {
    QWidget *help = open(QStringLiteral("vb4"), QStringLiteral("Form3"));
    QVERIFY(help != nullptr);
    const QString text = control<QPlainTextEdit>(help, "Text1")->toPlainText();
    // Eighteen lines, each ending in a line break: the last entry is empty.
    const QStringList expected{
        QString(), QStringLiteral("使用说明"),
        QString(), QStringLiteral("1.先在文本框内输入偶数"),
        QString(), QStringLiteral("2.再点击文本框右面的验证1按钮,验证第"),
        QString(), QStringLiteral("  一条定理."),
        QString(), QStringLiteral("3.查看结果,点击组合框右边的下拉式箭头"),
        QString(), QStringLiteral("4.要验证定理2，可以在列表框的第二个加"),
        QString(), QStringLiteral(" 数中，选择一个非质自然数，输入文本框"),
        QString(), QStringLiteral(" 按 \u201c验证2\u201d 按钮即可。"),
        QString(), QStringLiteral("  "),
        QString(),
    };
    QCOMPARE(text.split(QLatin1Char('\n')), expected);
}

void HelpAboutTest::aboutTextHasItsStructure() {
    QWidget *about = open(QStringLiteral("vb5"), QStringLiteral("Form2"));
    QVERIFY(about != nullptr);
    const QStringList lines =
        control<QPlainTextEdit>(about, "Text1")->toPlainText().split(QLatin1Char('\n'));
    // 13 text lines with a separator after each but the last, then the final
    // line break.
    QCOMPARE(lines.size(), 13 * 2 - 1 + 1);
    QCOMPARE(lines.last(), QString());

    QStringList textLines;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (i % 2 == 1) {
            // After the line introducing the conjectures (6) and after (b) (8).
            const bool spaced = i == 2 * 6 - 1 || i == 2 * 8 - 1;
            QCOMPARE(lines.at(i), spaced ? QStringLiteral(" ") : QString());
        } else {
            textLines << lines.at(i);
        }
    }

    const int indents[13] = {4, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 0};
    for (int k = 0; k < 13; ++k) {
        const QString &line = textLines.at(k);
        QVERIFY2(!line.trimmed().isEmpty(), qPrintable(QString::number(k + 1)));
        QCOMPARE(leadingSpaces(line), indents[k]);
        // Hard-wrapped at about 28 characters.
        QVERIFY2(line.size() <= 32, qPrintable(line));
        const bool trailingSpace = k == 6 || k == 12;
        QCOMPARE(line.endsWith(u' '), trailingSpace);
        QVERIFY2(!line.endsWith(QStringLiteral("  ")), qPrintable(line));
    }
    QCOMPARE(textLines.at(6),
             QStringLiteral("(a)任何一个>=6之偶数，都可以表示成两个奇质数之和。 "));
    QCOMPARE(textLines.at(7), QStringLiteral("(b)任何一个>=9之奇数，都可以表示成三个奇质数之和。"));

    // The story in its order: who, when, the examples, the letter, Chen's
    // theorem stated as the preset list of the main window states it.
    const QString story = textLines.join(QString());
    const QStringList facts{
        QStringLiteral("哥德巴赫"),
        QStringLiteral("1690"),
        QStringLiteral("1725"),
        QStringLiteral("1742"),
        QStringLiteral("6＝3＋3"),
        QStringLiteral("12＝5＋7"),
        QStringLiteral("6月7日"),
        QStringLiteral("欧拉"),
        QStringLiteral("(a)"),
        QStringLiteral("(b)"),
        QStringLiteral("1966"),
        QStringLiteral("一个质数与一个自然数之和，而这个自然数是两个质数的乘积"),
        QStringLiteral("1 + 2")};
    qsizetype from = 0;
    for (const QString &fact : facts) {
        const qsizetype at = story.indexOf(fact, from);
        QVERIFY2(at >= 0, qPrintable(fact));
        from = at + fact.size();
    }
}

void HelpAboutTest::everyLineShowsUnwrapped_data() {
    addBothWindows();
}

void HelpAboutTest::everyLineShowsUnwrapped() {
    QWidget *secondary = openRowWindow();
    QVERIFY(secondary != nullptr);
    auto *box = control<QPlainTextEdit>(secondary, "Text1");
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        QVERIFY2(block.layout()->lineCount() <= 1, qPrintable(block.text()));
    }
    // Every line with text on it lies wholly inside the box, without scrolling.
    const QRect inside = box->viewport()->geometry().translated(box->pos());
    const QList<QRect> ink = inkOfLines(box);
    QVERIFY(!ink.isEmpty());
    for (const QRect &line : ink) {
        QVERIFY2(inside.contains(line), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(line.x())
                                                       .arg(line.y())
                                                       .arg(line.width())
                                                       .arg(line.height())));
    }
}

void HelpAboutTest::aboutButtonLiesOnTopAndWorks() {
    QWidget *about = open(QStringLiteral("vb5"), QStringLiteral("Form2"));
    QVERIFY(about != nullptr);
    auto *box = control<QPlainTextEdit>(about, "Text1");
    auto *back = control<QPushButton>(about, "Command1");
    QVERIFY(box->geometry().contains(back->geometry()));
    const QPoint middle = back->geometry().center();
    QCOMPARE(about->childAt(middle), back);
    // The button hides none of the text.
    const QList<QRect> ink = inkOfLines(box);
    for (const QRect &line : ink) {
        QVERIFY(!line.intersects(back->geometry()));
    }
    // A click on that spot of the window, delivered the way the window system
    // delivers one, reaches the button and not the box under it.
    QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, middle);
    QCOMPARE(visibleWindowNames(), QStringLiteral("Form1"));
    KestrumDriver::waitForSwitch(about, driver_->form1());
}

void HelpAboutTest::windows_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    // clang-format off
    QTest::newRow("help: 4950 x 4605 twips") << QStringLiteral("vb4") << QStringLiteral("Form3") << QStringLiteral("帮助") << QSize(330, 307);
    QTest::newRow("about: 5985 x 5910 twips") << QStringLiteral("vb5") << QStringLiteral("Form2") << QStringLiteral("关于") << QSize(399, 394);
    // clang-format on
}

void HelpAboutTest::windows() {
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QWidget *secondary = openRowWindow();
    QVERIFY(secondary != nullptr);
    QCOMPARE(secondary->windowTitle(), caption);
    QCOMPARE(secondary->size(), clientSize);
    // Not resizable: the window manager is told the one size it may have.
    QCOMPARE(secondary->minimumSize(), clientSize);
    QCOMPARE(secondary->maximumSize(), clientSize);
    QVERIFY(secondary->windowHandle() != nullptr);
    QCOMPARE(secondary->windowHandle()->minimumSize(), clientSize);
    QCOMPARE(secondary->windowHandle()->maximumSize(), clientSize);
    // A screen reader meets a window, as it meets the main window, named by
    // its caption.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(secondary);
    QVERIFY(window != nullptr);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), caption);
    QAccessibleInterface *main = QAccessible::queryAccessibleInterface(driver_->form1());
    QVERIFY(main != nullptr);
    QCOMPARE(main->role(), QAccessible::Window);
}

void HelpAboutTest::controls_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("pointSize");
    const QString help = QStringLiteral("vb4");
    const QString about = QStringLiteral("vb5");
    const QString back = QStringLiteral("返回");
    // The boxes' texts are tested on their own; here only the buttons'.
    // clang-format off
    QTest::newRow("help box 600,240 3495x3255 twips, window's default font") << help << QStringLiteral("Form3") << QStringLiteral("Text1") << QRect(40, 16, 233, 217) << QString() << QStringLiteral("使用说明") << QStringLiteral("宋体") << 9.0;
    QTest::newRow("help button 3000,3720 1215x495 twips") << help << QStringLiteral("Form3") << QStringLiteral("Command1") << QRect(200, 248, 81, 33) << back << back << QStringLiteral("宋体") << 9.0;
    QTest::newRow("about box 0,0 5895x5895 twips, 宋体 10.5") << about << QStringLiteral("Form2") << QStringLiteral("Text1") << QRect(0, 0, 393, 393) << QString() << QStringLiteral("关于哥德巴赫猜想") << QStringLiteral("宋体") << 10.5;
    QTest::newRow("about button 4080,5280 1215x495 twips") << about << QStringLiteral("Form2") << QStringLiteral("Command1") << QRect(272, 352, 81, 33) << back << back << QStringLiteral("宋体") << 9.0;
    // clang-format on
}

void HelpAboutTest::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, accessibleName);
    QFETCH(QString, family);
    QFETCH(double, pointSize);
    QWidget *secondary = openRowWindow();
    QVERIFY(secondary != nullptr);
    auto *widget = control<QWidget>(secondary, name);

    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->accessibleName(), accessibleName);
    QCOMPARE(widget->font().family(), family);
    COMPARE_EXACT(widget->font().pointSizeF(), pointSize);
    QCOMPARE(widget->font().weight(), QFont::Normal);
    QVERIFY(!widget->font().italic());
    // The named family stands for a real Song face with Chinese glyphs.
    const QString face = QFontInfo(widget->font()).family();
    QVERIFY2((QStringList{QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                          QStringLiteral("Noto Serif CJK SC")}
                  .contains(face)),
             qPrintable(face));

    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), text);
    }
    if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
}

void HelpAboutTest::helpWindowOpensAtStoredPosition() {
    QWidget *help = open(QStringLiteral("vb4"), QStringLiteral("Form3"));
    QVERIFY(help != nullptr);
    const QScreen *screen = help->screen();
    const QMargins frame = help->windowHandle()->frameMargins();
    const QPoint stored = screen->geometry().topLeft() + QPoint(61, 10);
    if (frame.isNull()) {
        // No window manager frames the window: the stored place as it stands.
        QCOMPARE(help->geometry().topLeft(), stored);
    } else {
        // Moved down only as far as its title bar needs.
        QCOMPARE(help->geometry().x(), stored.x());
        QCOMPARE(help->frameGeometry().top(),
                 std::max(stored.y() - frame.top(), screen->availableGeometry().top()));
    }
}

void HelpAboutTest::keyboardOrder_data() {
    addBothWindows();
}

void HelpAboutTest::keyboardOrder() {
    QWidget *secondary = openRowWindow();
    QVERIFY(secondary != nullptr);
    auto *box = control<QPlainTextEdit>(secondary, "Text1");
    auto *back = control<QPushButton>(secondary, "Command1");
    const QString text = box->toPlainText();

    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(secondary->focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(secondary->focusWidget(), back);
    QTest::keyClick(back, Qt::Key_Tab);
    QCOMPARE(secondary->focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(secondary->focusWidget(), back);
    // Tab moves on rather than typing into the box.
    QCOMPARE(box->toPlainText(), text);
    // The button answers the space bar.
    QTest::keyClick(back, Qt::Key_Space);
    QCOMPARE(visibleWindowNames(), QStringLiteral("Form1"));
    KestrumDriver::waitForSwitch(secondary, driver_->form1());
}

void HelpAboutTest::reopeningKeepsWindowAndEdits_data() {
    addBothWindows();
}

void HelpAboutTest::reopeningKeepsWindowAndEdits() {
    QWidget *first = openRowWindow();
    QVERIFY(first != nullptr);
    auto *box = control<QPlainTextEdit>(first, "Text1");
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("Notes: 6=3+3"));
    const QString edited = box->toPlainText();
    QVERIFY(edited.endsWith(QStringLiteral("\nNotes: 6=3+3")));
    driver_->clickBack(first);
    QCOMPARE(visibleWindowNames(), QStringLiteral("Form1"));

    QWidget *second = openRowWindow();
    QCOMPARE(second, first);
    QCOMPARE(box->toPlainText(), edited);
}

void HelpAboutTest::mainWindowGivesNoFocusAsItHides_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<MenuWay>("way");
    QTest::newRow("帮助 by mouse") << QStringLiteral("vb4") << MenuWay::Mouse;
    QTest::newRow("帮助 by keys") << QStringLiteral("vb4") << MenuWay::Keyboard;
    QTest::newRow("关于 by mouse") << QStringLiteral("vb5") << MenuWay::Mouse;
    QTest::newRow("关于 by keys") << QStringLiteral("vb5") << MenuWay::Keyboard;
}

// Once 帮助 or 关于 is chosen, no control of the main window, which hides,
// takes the focus on the way to the other window (a screen reader would
// read it out). Before, the menu's closing gives the focus back to the
// control that had it, as any menu does.
void HelpAboutTest::mainWindowGivesNoFocusAsItHides() {
    QFETCH(QString, action);
    QFETCH(MenuWay, way);
    class FocusLog : public QObject {
    public:
        explicit FocusLog(QWidget *watched) : watched_(watched) { qApp->installEventFilter(this); }
        ~FocusLog() override { qApp->removeEventFilter(this); }
        QStringList seen;

    protected:
        bool eventFilter(QObject *object, QEvent *event) override {
            auto *widget = qobject_cast<QWidget *>(object);
            if (event->type() == QEvent::FocusIn && widget != nullptr &&
                widget->window() == watched_) {
                seen << QStringLiteral("%1 (reason %2)")
                            .arg(widget->objectName())
                            .arg(static_cast<QFocusEvent *>(event)->reason());
            }
            return false;
        }

    private:
        QWidget *watched_;
    };
    driver_->text1()->setFocus();
    VERIFY_WAITED(waitForFocus(driver_->text1()));
    std::unique_ptr<FocusLog> log;
    auto *item = driver_->form1()->findChild<QAction *>(action);
    QVERIFY(item != nullptr);
    const QMetaObject::Connection logging = connect(item, &QAction::triggered, this, [this, &log] {
        log = std::make_unique<FocusLog>(driver_->form1());
    });
    QWidget *secondary = driver_->openFromMenu(action, way);
    QVERIFY(secondary != nullptr);
    VERIFY_WAITED(waitForWindowSystem(secondary));
    disconnect(logging);
    QVERIFY(log != nullptr);
    QCOMPARE(log->seen.join(u", "), QString());
}

QTEST_MAIN(HelpAboutTest)
#include "kestrum_help_about_test.moc"
