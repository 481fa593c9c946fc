// SPDX-License-Identifier: MIT
// Painting shapes on the board's pixel grid, as LEDs, wires and dots.
#include "board/shape.h"

#include "board/boardaccessibility.h"
#include "layout/pixelgrid.h"

#include <QAccessible>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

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

class LedAccessible : public QAccessibleWidget
{
public:
    explicit LedAccessible(TShape* shape) : QAccessibleWidget(shape, QAccessible::Indicator) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* shape = static_cast<const TShape*>(widget());
        // Linux screen readers are passed the description but not the value,
        // so both carry the state.
        if (t == QAccessible::Description || t == QAccessible::Value)
            return shape->stateText();
        return QAccessibleWidget::text(t);
    }
};

// A shape with an accessible name is an LED; any other is drawing.
QAccessibleInterface* shapeAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("TShape"))
        return nullptr;
    auto* shape = qobject_cast<TShape*>(object);
    if (!shape)
        return nullptr;
    if (shape->accessibleName().isEmpty())
        return new TDrawingAccessible(shape);
    return new LedAccessible(shape);
}

} // namespace

TShape::TShape(QWidget* parent) : QWidget(parent), TZoomable(this)
{
    // Shapes never take input; clicks fall through to whatever lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    static const bool accessible = (QAccessible::installFactory(shapeAccessible), true);
    Q_UNUSED(accessible);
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

void TShape::setLevel(Level level)
{
    if (m_level == level)
        return;
    m_level = level;
    update();
}

QList<QRect> TShape::wiresInLayout() const
{
    if (m_shape != Rectangle)
        return {};
    return {layoutGeometry()};
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal zoom = this->zoom();
    if (m_level != Plain) {
        paintLevel(painter);
        return;
    }
    // SVG readers (Qt's own among them) often leave a pattern fill empty,
    // and the generator keeps no clipping for the drawn hatch.
    if (m_brushStyle == Qt::DiagCrossPattern &&
        painter.paintEngine()->type() == QPaintEngine::SVG) {
        paintHatchAsLines(painter, zoom);
        return;
    }
    // From here on in the device pixels of the board's grid, `scale` of them
    // to a layout pixel.
    // The density of what is painted on: the screen's, or a copy's (copypicture.h).
    const qreal density = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    qreal scale = 1;
    const QRect box = paintOnGrid(painter, scale);
    // Qt's hatch patterns are fixed tiles of 8 device pixels: right only
    // where a device pixel is a layout pixel. Elsewhere (zoomed, on a dense
    // screen, in a copy) the hatch is drawn as lines on the scaled pitch.
    const bool drawnHatch =
        m_brushStyle == Qt::DiagCrossPattern && std::abs(zoom * density - 1) > 1e-9;
    const QBrush brush = drawnHatch ? QBrush(Qt::NoBrush) : QBrush(m_brushColor, m_brushStyle);

    if (m_shape == Rectangle) {
        // Filled whole and edged in whole pixels, so that wires that meet edge
        // to edge leave no seam between them on any screen density.
        const int edge = std::max(1, int(std::round(scale)));
        painter.fillRect(box, brush);
        if (m_penColor != m_brushColor || m_brushStyle != Qt::SolidPattern) {
            painter.fillRect(box.x(), box.y(), box.width(), edge, m_penColor);
            painter.fillRect(box.x(), box.bottom() + 1 - edge, box.width(), edge, m_penColor);
            painter.fillRect(box.x(), box.y(), edge, box.height(), m_penColor);
            painter.fillRect(box.right() + 1 - edge, box.y(), edge, box.height(), m_penColor);
        }
        if (drawnHatch)
            drawHatch(painter, QRectF(box).adjusted(edge, edge, -edge, -edge), scale,
                      zoom * density);
        return;
    }

    // A circle's outline grows with the zoom. A pen centred half its width
    // inside the edges covers exactly the outermost pixels.
    const qreal penWidth = std::max<qreal>(1, scale);
    const QRectF outline =
        QRectF(box).adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawnHatch) {
        QPainterPath inside;
        inside.addEllipse(outline);
        painter.save();
        painter.setClipPath(inside, Qt::IntersectClip);
        drawHatch(painter, QRectF(box), scale, zoom * density);
        painter.restore();
    }
    painter.setPen(QPen(m_penColor, penWidth));
    painter.setBrush(brush);
    painter.drawEllipse(outline);
}

void TShape::drawHatch(QPainter& painter, const QRectF& area, qreal scale, qreal painted) const
{
    // Crisp lines in the LED's own colour, as the tile draws them, as many
    // whole device pixels wide as a layout pixel is where they are painted.
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(m_brushColor, std::max<qreal>(1, std::round(painted)) * scale / painted));
    const qreal pitch = kHatchPitch * scale;
    const qreal h = area.height();
    const int lines = int(std::ceil((area.width() + 2 * h) / pitch));
    for (int i = 0; i < lines; ++i) {
        const qreal x = area.left() - h + i * pitch;
        painter.drawLine(QPointF(x, area.top()), QPointF(x + h, area.top() + h));
        painter.drawLine(QPointF(x, area.top() + h), QPointF(x + h, area.top()));
    }
    painter.restore();
}

void TShape::paintHatchAsLines(QPainter& painter, qreal zoom) const
{
    const qreal penWidth = std::max<qreal>(1, zoom);
    const QRectF outline =
        QRectF(rect()).adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
    const bool ellipse = m_shape == Circle;
    // The diagonals x - y and x + y at every multiple of the pitch, as the
    // hatch crosses on screen.
    const qreal pitch = kHatchPitch * zoom;
    QList<QLineF> lines;
    const int steps = int(std::ceil((width() + height()) / pitch));
    for (int step = -steps; step <= steps; ++step) {
        const qreal c = step * pitch;
        if (auto line = clipLine(QPointF(c, 0), QPointF(1, 1), outline, ellipse))
            lines << *line;
        if (auto line = clipLine(QPointF(c, 0), QPointF(-1, 1), outline, ellipse))
            lines << *line;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // A 45-degree line 1/sqrt(2) wide puts as much colour on each row as a
    // one-pixel staircase of the screen's hatch.
    painter.setPen(QPen(m_brushColor, std::max<qreal>(1, std::round(zoom)) / std::sqrt(2.0),
                        Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(lines);
    painter.setPen(QPen(m_penColor, penWidth));
    painter.setBrush(Qt::NoBrush);
    if (ellipse)
        painter.drawEllipse(outline);
    else
        painter.drawRect(outline);
}

void TShape::setEndsOn(const QList<QRect>& wires)
{
    m_endsOn = wires;
    update();
}

namespace {

// Okabe and Ito's vermilion and blue: apart for every kind of colour
// vision, and apart from black in print.
const QColor& levelColour(TShape::Level level)
{
    static const QColor high(213, 94, 0);
    static const QColor low(0, 114, 178);
    return level == TShape::High ? high : low;
}

// Where a low wire's line lies across a wire of `box`: one third of its
// width, along its middle, so that wires that overlap where they meet join
// their middles too.
std::pair<int, int> thinLine(const QRect& box, qreal scale)
{
    const int thin = std::max(1, int(std::round(scale)));
    const bool horizontal = box.width() >= box.height();
    const int across = horizontal ? box.height() : box.width();
    return {(horizontal ? box.y() : box.x()) + (across - thin) / 2, thin};
}

} // namespace

void TShape::paintWireLevel(QPainter& painter, const QRect& box, Level level, qreal scale,
                            const QList<QRect>& endsOn)
{
    const QColor& color = levelColour(level);
    if (level == High) {
        painter.fillRect(box, color);
        return;
    }
    const bool horizontal = box.width() >= box.height();
    const auto [at, thin] = thinLine(box, scale);
    int from = horizontal ? box.left() : box.top();
    int to = from + (horizontal ? box.width() : box.height());
    // An end on another wire stops where that wire's line lies: running on
    // to the box's end would stick a pixel out beyond it.
    const int middle = (from + to) / 2;
    for (const QRect& wire : endsOn) {
        const auto [line, width] = thinLine(wire, scale);
        if (line < middle)
            from = std::clamp(line, from, to);
        else
            to = std::clamp(line + width, from, to);
    }
    if (horizontal)
        painter.fillRect(from, at, to - from, thin, color);
    else
        painter.fillRect(at, from, thin, to - from, color);
}

void TShape::paintLevel(QPainter& painter) const
{
    // On the board's grid, like the plain picture, so that wires still meet
    // edge to edge at every zoom and density.
    qreal scale = 1;
    const QRect box = paintOnGrid(painter, scale);
    if (m_shape == Rectangle) {
        QList<QRect> endsOn;
        if (const TPixelGrid* board = grid()) {
            const qreal density = painter.paintEngine()->paintDevice()->devicePixelRatioF();
            for (const QRect& wire : m_endsOn)
                endsOn << board->deviceRect(wire, density);
        }
        paintWireLevel(painter, box, m_level, scale, endsOn);
        return;
    }
    // A junction dot: whole when high, half as wide when low.
    const qreal side = std::min(box.width(), box.height()) * (m_level == High ? 1.0 : 0.5);
    QRectF dot(0, 0, side, side);
    dot.moveCenter(QRectF(box).center());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(levelColour(m_level));
    painter.drawEllipse(dot);
}
