// SPDX-License-Identifier: MIT
#include "clickarea.h"

TClickArea::TClickArea(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TClickArea::paintEvent(QPaintEvent*) {}
