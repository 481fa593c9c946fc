// SPDX-License-Identifier: MIT
#include "clickarea.h"

#include <QKeyEvent>
#include <QPainter>

TClickArea::TClickArea(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    // Tab reaches it, a mouse click does not move the focus: a mouse user
    // never sees a focus frame on the schematic.
    setFocusPolicy(Qt::TabFocus);
}

void TClickArea::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void TClickArea::keyPressEvent(QKeyEvent* event)
{
    // Space is handled by QAbstractButton; Enter operates the switch too,
    // instead of reaching the window's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TClickArea::nextCheckState()
{
}
