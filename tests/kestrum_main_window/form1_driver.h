#pragma once

#include "form1.h"
#include "gui_test_support.h"

#include <QString>
#include <QStringList>

#include <memory>

class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QWidget;

// Runs one Form1 as the program does (created, then Load) and works it the way
// a user would: typing into the entry box, clicking buttons and menu items.
class Form1Driver {
public:
    // Creates the window, runs its Load and waits until it is active.
    Form1Driver();
    ~Form1Driver();
    Form1Driver(const Form1Driver &) = delete;
    Form1Driver &operator=(const Form1Driver &) = delete;

    [[nodiscard]] Form1 *form() const { return form_.get(); }
    [[nodiscard]] QLineEdit *text1() const;
    [[nodiscard]] QListView *l1() const;
    [[nodiscard]] QListWidget *list1() const;
    [[nodiscard]] QPushButton *button(const QString &name) const;
    // The control of this name, any kind.
    [[nodiscard]] QWidget *control(const QString &name) const;

    // Replaces the entry box's text by typing `text` into it.
    void type(const QString &text);
    // Clicks the button with the mouse; fails the test if a message box opens.
    void click(const QString &buttonName);
    // Clicks the button and reads and closes the message box it opens.
    MessageBoxSeen clickExpectingMessage(const QString &buttonName);
    // Opens the menu of the menu bar and clicks its item, both with the mouse.
    void chooseMenuItem(const QString &menuName, const QString &actionName);

    // Every line of the results list, in order.
    [[nodiscard]] QStringList results() const;
    // Every item of the preset list, in order.
    [[nodiscard]] QStringList presetItems() const;

    // The program's top-level window of this name, nullptr while it has none.
    [[nodiscard]] static QWidget *topLevelWindow(const QString &name);

private:
    std::unique_ptr<Form1> form_;
};
