/*
 * Shows the main window and swaps it for one of two others, each created on its first click and
 * reused afterwards.
 */
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "ui_form1.h"

Form1::Form1() : ui(std::make_unique<Ui::Form1>()) { ui->setupUi(this); }

Form1::~Form1() = default;

void Form1::Form_Load() { show(); }

void Form1::vb4_Click() {
    if (!form3_) {
        form3_ = std::make_unique<Form3>(this);
    }
    form3_->show();
    hide();
}

void Form1::vb5_Click() {
    if (!form2_) {
        form2_ = std::make_unique<Form2>(this);
    }
    form2_->show();
    hide();
}
