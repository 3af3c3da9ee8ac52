// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "kestrum/rules/listings.h"

#include <QMainWindow>

#include <memory>

class QCloseEvent;

namespace kestrum {

namespace Ui {
class Form1;
}
class Form2;
class Form3;
class ResultsModel;

// The main window of Kestrum: the preset text, the entry box, the two
// listings, the results list and the menu.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1();
    ~Form1() override;

    // Shows the window and puts the keyboard focus in the entry box.
    void Form_Load();

    // The window values: the number last read, and the loop value and second
    // term of the last listing.
    [[nodiscard]] float number() const { return Number; }
    [[nodiscard]] float candidate() const { return Candidate; }
    [[nodiscard]] float partner() const { return Partner; }

protected:
    // Closing the main window ends the program, as "退出" does.
    void closeEvent(QCloseEvent *event) override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void vb2_Click();
    void vb4_Click();
    void vb5_Click();

    // Shows `window` (Help or About) in this window's place.
    void switchTo(QWidget *window);
    // Runs the listing on Number into the results list and shows its first
    // line, made the current one.
    void appendListing(Listing listing);
    // Reads the entry box into Number and returns what was typed, unrounded.
    double readNumber();
    // Tells the user that the number typed lies beyond what the listings take.
    void refuseBeyondLimit();
    // Empties the entry box, together with its undo history.
    void emptyText1();
    void showMessage(const QString &text);

    std::unique_ptr<Ui::Form1> ui;
    ResultsModel *results_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;

    float Number = 0.0F;
    float Candidate = 0.0F;
    float Partner = 0.0F;
};

} // namespace kestrum
