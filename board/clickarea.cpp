// SPDX-License-Identifier: MIT
// The click area: a checkable button that paints only its focus frame.
#include "board/clickarea.h"

#include <QKeyEvent>
#include <QPainter>

TClickArea::TClickArea(QWidget* parent) : QAbstractButton(parent), TZoomable(this)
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
    // A 2 px dashed frame just inside the edges, as wide as the zoom makes it.
    const qreal width = 2 * zoom();
    painter.setPen(QPen(palette().color(QPalette::Highlight), width, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2));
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
