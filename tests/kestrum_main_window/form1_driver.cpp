/*
 * Works Form1 through mouse and key events and reads its lists back as plain strings. The controls
 * are looked up by object name on each use, and a missing name ends the program in control().
 * Clicks on buttons go through clickExpectingMessage, which closes a message box if one opens and
 * makes Form1 active again, so the next typing reaches it.
 */
#include "form1_driver.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

Form1Driver::Form1Driver() : form_(std::make_unique<Form1>()) {
    form_->Form_Load();
    // A desktop's window manager activates a new window; the test display has
    // none, so the test asks for it.
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get())) {
        qWarning("Form1 did not become the active window");
    }
}

Form1Driver::~Form1Driver() = default;

QWidget *Form1Driver::control(const QString &name) const {
    auto *widget = form_->findChild<QWidget *>(name);
    if (widget == nullptr) {
        qFatal("Form1 has no control %s", qPrintable(name));
    }
    return widget;
}

QLineEdit *Form1Driver::text1() const {
    return qobject_cast<QLineEdit *>(control(QStringLiteral("Text1")));
}

QListView *Form1Driver::l1() const {
    return qobject_cast<QListView *>(control(QStringLiteral("L1")));
}

QListWidget *Form1Driver::list1() const {
    return qobject_cast<QListWidget *>(control(QStringLiteral("List1")));
}

QPushButton *Form1Driver::button(const QString &name) const {
    return qobject_cast<QPushButton *>(control(name));
}

// The old text is deleted by a key of its own, because an empty `text` sends no keys and would
// otherwise leave the previous entry standing.
void Form1Driver::type(const QString &text) {
    QLineEdit *box = text1();
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void Form1Driver::click(const QString &buttonName) {
    const MessageBoxSeen seen = clickExpectingMessage(buttonName);
    // A failed check records the failure and returns from this function alone; the calling test
    // runs on unless it looks at its own state.
    QVERIFY2(!seen.shown, qPrintable(QStringLiteral("unexpected message: ") + seen.text));
}

MessageBoxSeen Form1Driver::clickExpectingMessage(const QString &buttonName) {
    QPushButton *target = button(buttonName);
    // A short wait when no box is expected: the handlers open theirs at once.
    const MessageBoxSeen seen =
        runClosingMessageBox([target] { QTest::mouseClick(target, Qt::LeftButton); }, 1000);
    if (seen.shown) {
        // A window manager gives the keyboard back to the window under a box
        // that closes; the test display has none.
        form_->activateWindow();
        if (!QTest::qWaitForWindowActive(form_.get())) {
            qWarning("Form1 did not become active again after the message box");
        }
    }
    return seen;
}

void Form1Driver::chooseMenuItem(const QString &menuName, const QString &actionName) {
    auto *bar = form_->menuBar();
    auto *menu = form_->findChild<QMenu *>(menuName);
    auto *action = form_->findChild<QAction *>(actionName);
    QVERIFY(menu != nullptr && action != nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // The popup has to be open before the next click, which is aimed at a position inside it.
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

QStringList Form1Driver::results() const {
    // Reads the model behind the view, so lines scrolled out of sight are included.
    const QAbstractItemModel *model = l1()->model();
    QStringList lines;
    lines.reserve(model->rowCount());
    for (int row = 0; row < model->rowCount(); ++row) {
        lines << model->index(row, 0).data().toString();
    }
    return lines;
}

QStringList Form1Driver::presetItems() const {
    QStringList items;
    for (int row = 0; row < list1()->count(); ++row) {
        items << list1()->item(row)->text();
    }
    return items;
}

QWidget *Form1Driver::topLevelWindow(const QString &name) {
    const auto windows = QApplication::topLevelWidgets();
    // Hidden windows are searched too, so a window found here need not be on the screen.
    for (QWidget *window : windows) {
        if (window->objectName() == name) {
            return window;
        }
    }
    return nullptr;
}
