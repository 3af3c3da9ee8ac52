/*
 * Sets up the widgets of Ui::Form3 and keeps a non-owning main window pointer.
 */
#include "form3.h"
#include "ui_form3.h"

Form3::Form3(QWidget *mainWindow) : ui(std::make_unique<Ui::Form3>()), mainWindow_(mainWindow) {
    ui->setupUi(this);
}

Form3::~Form3() = default;
