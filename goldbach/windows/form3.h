#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class Form3;
}

class Form3 : public QWidget {
    Q_OBJECT
public:
    // mainWindow is shown again when the user goes back; it is not the parent.
    explicit Form3(QWidget *mainWindow);
    ~Form3() override;

private:
    std::unique_ptr<Ui::Form3> ui;
    QWidget *mainWindow_;
};
