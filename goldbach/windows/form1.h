/*
 * Declares a main window that owns its generated UI and two further windows, all held through
 * forward-declared types.
 */
#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class Form1;
}
class Form2;
class Form3;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1();
    ~Form1() override;

    void Form_Load();

private:
    void vb4_Click();
    void vb5_Click();

    std::unique_ptr<Ui::Form1> ui;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
};
