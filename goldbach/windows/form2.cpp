/*
 * Sets up the widgets of Ui::Form2 and keeps a non-owning main window pointer.
 */
#include "form2.h"
#include "ui_form2.h"

Form2::Form2(QWidget *mainWindow) : ui(std::make_unique<Ui::Form2>()), mainWindow_(mainWindow) {
    ui->setupUi(this);
}

Form2::~Form2() = default;
