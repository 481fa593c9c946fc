// SPDX-License-Identifier: MIT
#include "shape.h"

#include "boardaccessibility.h"

#include <QAccessible>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <optional>

namespace {

// Qt's hatch patterns repeat every 8 device pixels.
constexpr int kHatchPeriod = 8;
// A 45-degree line this wide puts as much colour on each row as the raster
// pattern's one pixel.
const qreal kHatchLineWidth = 1 / std::sqrt(2.0);

// The part of the infinite line through p in direction d that lies inside
// the ellipse (or rectangle) r, if any.
std::optional<QLineF> clipLine(QPointF p, QPointF d, const QRectF& r, bool ellipse)
{
    qreal t0 = 0, t1 = 0;
    if (ellipse) {
        const qreal a = r.width() / 2, b = r.height() / 2;
        const QPointF q = p - r.center();
        const qreal A = d.x() * d.x() / (a * a) + d.y() * d.y() / (b * b);
        const qreal B = 2 * (q.x() * d.x() / (a * a) + q.y() * d.y() / (b * b));
        const qreal C = q.x() * q.x() / (a * a) + q.y() * q.y() / (b * b) - 1;
        const qreal disc = B * B - 4 * A * C;
        if (disc <= 0)
            return std::nullopt;
        t0 = (-B - std::sqrt(disc)) / (2 * A);
        t1 = (-B + std::sqrt(disc)) / (2 * A);
    } else {
        // Liang-Barsky against the four edges; d has no zero component here.
        const qreal tx0 = (r.left() - p.x()) / d.x(), tx1 = (r.right() - p.x()) / d.x();
        const qreal ty0 = (r.top() - p.y()) / d.y(), ty1 = (r.bottom() - p.y()) / d.y();
        t0 = std::max(std::min(tx0, tx1), std::min(ty0, ty1));
        t1 = std::min(std::max(tx0, tx1), std::max(ty0, ty1));
        if (t1 <= t0)
            return std::nullopt;
    }
    return QLineF(p + t0 * d, p + t1 * d);
}

} // namespace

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
    // SVG readers (Qt's own among them) often leave a pattern fill empty,
    // which would make a dark LED look white in a vector copy.
    if (m_brushStyle == Qt::DiagCrossPattern &&
        painter.paintEngine()->type() == QPaintEngine::SVG) {
        paintHatchAsLines(painter);
        return;
    }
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

void TShape::paintHatchAsLines(QPainter& painter) const
{
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool ellipse = m_shape == Circle;
    // The raster pattern's crossing diagonals through the pixel centres:
    // x - y and x + y at multiples of the period.
    QList<QLineF> lines;
    const int reach = width() + height();
    for (int c = -reach - reach % kHatchPeriod; c <= reach; c += kHatchPeriod) {
        if (auto line = clipLine(QPointF(c, 0), QPointF(1, 1), outline, ellipse))
            lines << *line;
        if (auto line = clipLine(QPointF(c, 0), QPointF(-1, 1), outline, ellipse))
            lines << *line;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_brushColor, kHatchLineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(lines);
    painter.setPen(QPen(m_penColor, 1));
    painter.setBrush(Qt::NoBrush);
    if (ellipse)
        painter.drawEllipse(outline);
    else
        painter.drawRect(outline);
}
