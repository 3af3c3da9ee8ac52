// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/fractional_font_sizes.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace kestrum {

namespace {

// Copies a fractional point size from a widget's dynamic property into its font, for the form
// first and then its descendants at any depth. A widget without the property is not set itself,
// but may inherit the form's size.
void applyOwnSize(QWidget *widget) {
    const QVariant size = widget->property("pointSizeF");
    if (!size.isValid()) {
        return;
    }
    QFont font = widget->font();
    font.setPointSizeF(size.toDouble());
    widget->setFont(font);
}

} // namespace

void applyFractionalPointSizes(QWidget *form) {
    applyOwnSize(form);
    const auto children = form->findChildren<QWidget *>();
    for (QWidget *child : children) {
        applyOwnSize(child);
    }
}

} // namespace kestrum
