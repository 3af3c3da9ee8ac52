#pragma once

#include "form1.h"

#include <QString>
#include <QWidgetList>

#include <memory>

class QPlainTextEdit;
class QPushButton;
class QWidget;

// One running Kestrum as main() starts it (Form1 created, then Load), worked
// through the menu bar and the secondary windows' buttons with the mouse.
class KestrumSession {
public:
    KestrumSession();
    ~KestrumSession();
    KestrumSession(const KestrumSession &) = delete;
    KestrumSession &operator=(const KestrumSession &) = delete;

    [[nodiscard]] Form1 *mainWindow() const { return form1_.get(); }

    // Clicks "使用说明" in the menu bar, then the item (vb4 "帮助" or vb5
    // "关于"), and returns the window that is visible afterwards.
    QWidget *chooseFromMenu(const QString &actionName);

    // Clicks the "返回" button of a secondary window.
    void clickBack(QWidget *secondary);

    // Waits until the window system has taken `hidden` off the screen and put
    // `shown` on it, as it does between two clicks of a user.
    static void waitForSwitch(QWidget *hidden, QWidget *shown);

    // The top-level windows of the program that are visible now.
    [[nodiscard]] static QWidgetList visibleWindows();

private:
    std::unique_ptr<Form1> form1_;
};

// A named control of a window, failing the test run if it is missing.
template <typename T> T *control(QWidget *window, const char *name) {
    auto *found = window->findChild<T *>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("%s has no control %s", qPrintable(window->objectName()), name);
    }
    return found;
}
