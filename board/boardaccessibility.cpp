// SPDX-License-Identifier: MIT
// The accessible interface of the schematic's drawing.
#include "board/boardaccessibility.h"

TDrawingAccessible::TDrawingAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Graphic)
{
}

QAccessible::State TDrawingAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = true;
    return s;
}
