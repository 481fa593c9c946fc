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
    // Qt's hatch patterns are fixed 8 px tiles; zoomed, the hatch is drawn as
    // lines on the zoomed pitch instead.
    const bool drawnHatch = m_brushStyle == Qt::DiagCrossPattern && std::abs(zoom - 1) > 1e-9;
    const QBrush brush = drawnHatch ? QBrush(Qt::NoBrush) : QBrush(m_brushColor, m_brushStyle);

    if (m_shape == Rectangle) {
        // Filled whole and edged in whole pixels, so that wires that meet edge
        // to edge leave no seam between them on any screen density.
        const int edge = std::max(1, int(std::round(zoom)));
        painter.fillRect(rect(), brush);
        if (m_penColor != m_brushColor || m_brushStyle != Qt::SolidPattern) {
            painter.fillRect(0, 0, width(), edge, m_penColor);
            painter.fillRect(0, height() - edge, width(), edge, m_penColor);
            painter.fillRect(0, 0, edge, height(), m_penColor);
            painter.fillRect(width() - edge, 0, edge, height(), m_penColor);
        }
        if (drawnHatch)
            drawHatch(painter, QRectF(rect()).adjusted(edge, edge, -edge, -edge), zoom);
        return;
    }

    // A circle's outline grows with the zoom. A pen centred half its width
    // inside the edges covers exactly the outermost pixels.
    const qreal penWidth = std::max<qreal>(1, zoom);
    const QRectF outline =
        QRectF(rect()).adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawnHatch) {
        QPainterPath inside;
        inside.addEllipse(outline);
        painter.save();
        painter.setClipPath(inside);
        drawHatch(painter, QRectF(rect()), zoom);
        painter.restore();
    }
    painter.setPen(QPen(m_penColor, penWidth));
    painter.setBrush(brush);
    painter.drawEllipse(outline);
}

void TShape::drawHatch(QPainter& painter, const QRectF& area, qreal zoom) const
{
    // Crisp lines in the LED's own colour, as the tile draws them.
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(m_brushColor, std::max<qreal>(1, std::round(zoom))));
    const qreal pitch = kHatchPitch * zoom;
    const qreal h = height();
    for (qreal x = -h; x < width() + h; x += pitch) {
        painter.drawLine(QPointF(x, 0), QPointF(x + h, h));
        painter.drawLine(QPointF(x, h), QPointF(x + h, 0));
    }
    painter.restore();
}
