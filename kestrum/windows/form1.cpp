// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/form1.h"
#include "common/number_reading/text_to_number.h"
#include "common/screen_fit/screen_fit.h"
#include "kestrum/results/program_message.h"
#include "kestrum/results/results_model.h"
#include "kestrum/results/results_view.h"
#include "kestrum/rules/entry_decision.h"
#include "kestrum/rules/listings.h"
#include "kestrum/windows/form2.h"
#include "kestrum/windows/form3.h"
#include "kestrum/windows/fractional_font_sizes.h"
#include "kestrum/windows/keep_state_while_hidden.h"
#include "ui_form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <limits>

namespace kestrum {

// The number read from the entry box is rounded from double to float; IEEE 754
// makes that well defined for every double, infinities included.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

Form1::Form1() : ui(std::make_unique<Ui::Form1>()) {
    ui->setupUi(this);
    applyFractionalPointSizes(this);
    // Both statements are sized to their text in the face that stands in for
    // the named family.
    ui->Label2->adjustSize();
    ui->Label1->adjustSize();
    // The client area keeps its size: the window is as large as the fixed
    // central widget plus the menu bar, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    keepStateWhileHidden(this);

    results_ = new ResultsModel(this);
    ui->L1->setModel(results_);

    connect(ui->Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(ui->vb2, &QAction::triggered, this, &Form1::vb2_Click);
    connect(ui->vb4, &QAction::triggered, this, &Form1::vb4_Click);
    connect(ui->vb5, &QAction::triggered, this, &Form1::vb5_Click);
    // "验证2：k" from the results list's menu: k typed in, then the button.
    connect(ui->L1, &ResultsView::productsAsked, this, [this](const QString &number) {
        ui->Text1->setText(number);
        ui->Command3->click();
    });
}

Form1::~Form1() = default;

void Form1::Form_Load() {
    fitWindowToScreen(this, WindowGrowth::UpToFullSize);
    show();
    ui->Text1->setFocus();
}

// Sum listing ("验证1").
void Form1::Command1_Click() {
    ui->Text1->setFocus();
    switch (decideSumEntry(readNumber())) {
    case SumOutcome::List:
        appendListing(Listing::Sums);
        break;
    case SumOutcome::EvenMessage:
        showMessage(QStringLiteral("请重新输入>=6的偶数"));
        ui->Text1->setFocus();
        break;
    case SumOutcome::LimitMessage:
        refuseBeyondLimit();
        break;
    }
}

// Product listing ("验证2").
void Form1::Command3_Click() {
    switch (decideProductEntry(readNumber())) {
    case ProductOutcome::List:
        appendListing(Listing::Products);
        break;
    case ProductOutcome::PrimeMessage:
        showMessage(QStringLiteral("该自然数是素数，请重新输入下一个自然数！"));
        emptyText1();
        ui->Text1->setFocus();
        break;
    case ProductOutcome::LimitMessage:
        refuseBeyondLimit();
        break;
    }
}

// Reset ("初始化").
void Form1::Command2_Click() {
    results_->clear();
    emptyText1();
    ui->Text1->setFocus();
    Number = 0.0F;
    Candidate = 0.0F;
    Partner = 0.0F;
}

// End ("退出").
void Form1::vb2_Click() {
    close();
}

void Form1::closeEvent(QCloseEvent *event) {
    event->accept();
    if (form2_) {
        form2_->close();
    }
    if (form3_) {
        form3_->close();
    }
    QCoreApplication::quit();
}

void Form1::vb4_Click() {
    if (!form3_) {
        form3_ = std::make_unique<Form3>(this);
    }
    switchTo(form3_.get());
}

void Form1::vb5_Click() {
    if (!form2_) {
        form2_ = std::make_unique<Form2>(this);
    }
    switchTo(form2_.get());
}

void Form1::switchTo(QWidget *window) {
    const auto replace = [this, window] {
        window->show();
        hide();
    };
    // Just after a menu of this window closed (on X11), the window system is
    // still giving the focus back to this window. Arriving after the window
    // is hidden, it would move the focus on through the hidden controls, and
    // a screen reader would read them out: the switch waits for it, or for a
    // fifth of a second at most.
    if (QGuiApplication::focusWindow() != nullptr || !isActiveWindow()) {
        replace();
        return;
    }
    auto *waiting = new QObject(this);
    const auto once = [waiting, replace] {
        if (waiting->parent() != nullptr) {
            waiting->setParent(nullptr);
            waiting->deleteLater();
            replace();
        }
    };
    connect(qApp, &QGuiApplication::focusWindowChanged, waiting, once);
    QTimer::singleShot(200, waiting, once);
}

void Form1::appendListing(Listing listing) {
    const int firstNew = results_->rowCount();
    results_->appendListing(listing, Number, Candidate, Partner);
    // The answer in sight: the first line of the new listing.
    if (results_->rowCount() > firstNew) {
        ui->L1->goToRow(firstNew);
    }
}

double Form1::readNumber() {
    const double typed = TextToNumber(ui->Text1->text().toStdString());
    Number = static_cast<float>(typed);
    return typed;
}

void Form1::refuseBeyondLimit() {
    showMessage(
        QStringLiteral("请重新输入<=%1的数").arg(QString::fromStdString(inputLimitDigits())));
    ui->Text1->setFocus();
}

void Form1::emptyText1() {
    // Unlike clear(), setting the text also drops the undo history: Ctrl+Z
    // does not bring back what the program emptied, and long pastes do not
    // pile up in memory.
    ui->Text1->setText(QString());
}

void Form1::showMessage(const QString &text) {
    showProgramMessage(this, text);
}

} // namespace kestrum
