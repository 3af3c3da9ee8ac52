#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class Form2;
}

class Form2 : public QWidget {
    Q_OBJECT
public:
    // mainWindow is shown again when the user goes back; it is not the parent.
    explicit Form2(QWidget *mainWindow);
    ~Form2() override;

private:
    std::unique_ptr<Ui::Form2> ui;
    QWidget *mainWindow_;
};
