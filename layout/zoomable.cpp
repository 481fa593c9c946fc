// SPDX-License-Identifier: MIT
// Placing and painting a zoomable control from its layout rectangle.
#include "layout/zoomable.h"

#include "layout/pixelgrid.h"
#include "layout/zoomgeometry.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

QRect TZoomable::layoutGeometry() const
{
    return m_placed ? m_layout : m_self->geometry();
}

void TZoomable::moveInLayout(const QPoint& position)
{
    if (!m_placed) {
        m_self->move(position);
        return;
    }
    if (m_layout.topLeft() == position)
        return;
    m_layout.moveTopLeft(position);
    m_self->setGeometry(shownGeometry());
}

QRect TZoomable::paintOnGrid(QPainter& painter, qreal& scale) const
{
    scale = 1;
    if (!m_placed || !m_grid || !onPixelGrid())
        return m_self->rect();
    // The grid of the density painted at: the screen's, or a copy's, which
    // then shows what a screen of that density shows.
    const qreal density = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    const QRect widget = m_grid->widgetRect(m_layout);
    painter.translate(-QPointF(widget.topLeft()));
    painter.scale(1 / density, 1 / density);
    // Brush patterns keep starting at the control's own corner.
    painter.setBrushOrigin(QPointF(widget.topLeft()) * density);
    scale = m_grid->factor() * density;
    return m_grid->deviceRect(m_layout, density);
}

void TZoomable::zoomChanged()
{
    m_self->update();
}

void TZoomable::place(const QRect& layout, qreal factor, const TPixelGrid* grid,
                      const QPoint& origin)
{
    m_placed = true;
    m_layout = layout;
    m_factor = factor;
    m_grid = grid;
    m_origin = origin;
    m_self->setGeometry(shownGeometry());
    zoomChanged();
}

void TZoomable::setOrigin(const QPoint& origin)
{
    m_origin = origin;
    m_self->setGeometry(shownGeometry());
}

QRect TZoomable::shownGeometry() const
{
    const QRect shown =
        m_grid && onPixelGrid() ? m_grid->widgetRect(m_layout) : ScaledRect(m_layout, m_factor);
    return shown.translated(m_origin);
}
