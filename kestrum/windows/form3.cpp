// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/form3.h"
#include "common/screen_fit/screen_fit.h"
#include "kestrum/windows/help_about_texts.h"
#include "kestrum/windows/title_bar_placement.h"
#include "ui_form3.h"

#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace kestrum {

namespace {

// Where the client area opens, from the screen's top left (915, 150 twips).
constexpr QPoint kStoredClientPosition(61, 10);

} // namespace

Form3::Form3(QWidget *mainWindow) : SecondaryWindow(mainWindow), ui(std::make_unique<Ui::Form3>()) {
    ui->setupUi(this);
    ui->Text1->setPlainText(helpText());
    connect(ui->Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    fitWindowToScreen(this, WindowGrowth::UpToFullSize, kStoredClientPosition);
    placeAtStoredPosition();
}

Form3::~Form3() = default;

void Form3::Command1_Click() {
    returnToMainWindow();
}

bool Form3::event(QEvent *event) {
    // The frame's size is known only once a window manager has framed the
    // window, after it was first shown: it is placed again when it becomes
    // active, or else when it is shown the next time. After that the window
    // stays where the user puts it.
    const auto type = event->type();
    if (!placementFinal_ && (type == QEvent::Show || type == QEvent::WindowActivate)) {
        placeAtStoredPosition();
        placementFinal_ = placementFinal_ || type == QEvent::WindowActivate || shownBefore_;
        shownBefore_ = true;
    }
    return SecondaryWindow::event(event);
}

void Form3::placeAtStoredPosition() {
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QScreen *where = screen();
    const QPoint wanted = where->geometry().topLeft() + kStoredClientPosition;
    setGeometry(
        QRect(keepTitleBarOnScreen(wanted, size(), frame, where->availableGeometry()), size()));
    placementFinal_ = !frame.isNull();
}

} // namespace kestrum
