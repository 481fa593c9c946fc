// SPDX-License-Identifier: MIT
#include "shape.h"

#include "boardaccessibility.h"

#include <QAccessible>
#include <QPainter>

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    // Shapes never take input; clicks fall through to whatever lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    InstallBoardAccessibility();
}

QString TShape::stateText() const
{
    return m_brushStyle == Qt::SolidPattern ? QStringLiteral("lit") : QStringLiteral("dark");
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
    if (!accessibleName().isEmpty()) {
        QAccessibleEvent description(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
        QAccessibleValueChangeEvent value(this, stateText());
        QAccessible::updateAccessibility(&value);
    }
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
