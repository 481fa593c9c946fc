// SPDX-License-Identifier: MIT
#include "shape.h"

#include "boardaccessibility.h"
#include "zoom.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    // Shapes never take input; clicks fall through to whatever lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    InstallBoardAccessibility();
}

QString TShape::stateText() const
{
    if (m_brushStyle == Qt::SolidPattern)
        //: What a screen reader says of an LED that is on (an adjective: it gives light).
        return tr("lit");
    //: What a screen reader says of an LED that is off (an adjective: it gives no light).
    return tr("dark");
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
    const qreal zoom = TZoom::factorOf(this);
    // The outline grows with the zoom: whole pixels on straight edges, which
    // are drawn without antialiasing, any width on a circle. A pen centred half
    // its width inside the edges covers exactly the outermost pixels.
    const qreal penWidth =
        m_shape == Circle ? std::max<qreal>(1, zoom) : std::max<qreal>(1, std::round(zoom));
    const QRectF outline =
        QRectF(rect()).adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
    if (m_shape == Circle)
        painter.setRenderHint(QPainter::Antialiasing);

    // Qt's hatch patterns are fixed 8 px tiles; zoomed, the hatch is drawn as
    // lines on the zoomed pitch instead.
    const bool drawnHatch = m_brushStyle == Qt::DiagCrossPattern && std::abs(zoom - 1) > 1e-9;
    if (drawnHatch) {
        QPainterPath inside;
        if (m_shape == Circle)
            inside.addEllipse(outline);
        else
            inside.addRect(outline);
        painter.save();
        painter.setClipPath(inside);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_brushColor, zoom));
        const qreal pitch = kHatchPitch * zoom;
        const qreal h = height();
        for (qreal x = -h; x < width() + h; x += pitch) {
            painter.drawLine(QPointF(x, 0), QPointF(x + h, h));
            painter.drawLine(QPointF(x, h), QPointF(x + h, 0));
        }
        painter.restore();
    }
    painter.setPen(QPen(m_penColor, penWidth));
    painter.setBrush(drawnHatch ? QBrush(Qt::NoBrush) : QBrush(m_brushColor, m_brushStyle));
    if (m_shape == Circle)
        painter.drawEllipse(outline);
    else
        painter.drawRect(outline);
}
