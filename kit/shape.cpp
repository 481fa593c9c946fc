// SPDX-License-Identifier: MIT
#include "shape.h"

#include <QPainter>

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    // Shapes never take input; clicks fall through to whatever lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setShape(Shape shape)
{
    if (m_shape == shape)
        return;
    m_shape = shape;
    update();
}

void TShape::setBrushColor(const QColor& color)
{
    if (m_brushColor == color)
        return;
    m_brushColor = color;
    update();
}

void TShape::setBrushStyle(Qt::BrushStyle style)
{
    if (m_brushStyle == style)
        return;
    m_brushStyle = style;
    update();
}

void TShape::setPenColor(const QColor& color)
{
    if (m_penColor == color)
        return;
    m_penColor = color;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A 1 px pen centred half a pixel inside the edges covers exactly the
    // outermost row and column of pixels.
    painter.setPen(QPen(m_penColor, 1));
    painter.setBrush(QBrush(m_brushColor, m_brushStyle));
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_shape == Circle) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(outline);
    } else {
        painter.drawRect(outline);
    }
}
