// SPDX-License-Identifier: MIT
// Rounding a board's parts onto device pixels, wire by wire.
#include "layout/pixelgrid.h"

#include <algorithm>
#include <cmath>

namespace {

// A small allowance for the error of dividing whole device pixels by a density.
constexpr qreal kEpsilon = 1e-9;

bool thinAcross(const QRect& part, Qt::Orientation axis, int limit)
{
    const int across = axis == Qt::Horizontal ? part.width() : part.height();
    const int along = axis == Qt::Horizontal ? part.height() : part.width();
    return across <= limit && across < along;
}

} // namespace

void TPixelGrid::setWires(const QList<QRect>& parts)
{
    m_wires.clear();
    for (const QRect& part : parts) {
        if (thinAcross(part, Qt::Horizontal, kWireWidth) ||
            thinAcross(part, Qt::Vertical, kWireWidth))
            m_wires << part;
    }
}

void TPixelGrid::setScale(qreal factor, qreal density)
{
    m_factor = factor;
    m_density = density;
}

int TPixelGrid::edge(int at, qreal scale, Qt::Orientation axis, int acrossFrom, int acrossTo) const
{
    // At a whole number of device pixels to a layout pixel every wire is
    // exactly its width times the scale, so an edge on a wire lands where
    // any other does: no wire need be looked for.
    if (std::abs(scale - std::round(scale)) < kEpsilon)
        return qRound(at * scale);
    const bool horizontal = axis == Qt::Horizontal;
    for (const QRect& wire : m_wires) {
        // Only a wire that runs across this axis can be ended on.
        if (!thinAcross(wire, axis, kWireWidth))
            continue;
        const int near = horizontal ? wire.x() : wire.y();
        const int thick = horizontal ? wire.width() : wire.height();
        const int from = horizontal ? wire.y() : wire.x();
        const int to = from + (horizontal ? wire.height() : wire.width());
        if (at < near || at > near + thick || to < acrossFrom || from > acrossTo)
            continue;
        const int start = qRound(near * scale);
        const int width = std::max(1, qRound(thick * scale));
        return start + qRound(qreal(at - near) * width / thick);
    }
    return qRound(at * scale);
}

QRect TPixelGrid::deviceRect(const QRect& layout, qreal density) const
{
    const qreal scale = m_factor * density;
    const auto span = [&](Qt::Orientation axis) {
        const bool horizontal = axis == Qt::Horizontal;
        const int near = horizontal ? layout.x() : layout.y();
        const int size = horizontal ? layout.width() : layout.height();
        const int acrossFrom = horizontal ? layout.y() : layout.x();
        const int acrossTo = acrossFrom + (horizontal ? layout.height() : layout.width());
        int from = 0;
        int to = 0;
        if (thinAcross(layout, axis, kWireWidth)) {
            from = qRound(near * scale);
            to = from + std::max(1, qRound(size * scale));
        } else {
            from = edge(near, scale, axis, acrossFrom, acrossTo);
            to = edge(near + size, scale, axis, acrossFrom, acrossTo);
        }
        // A part never vanishes, however thin it is drawn.
        return std::pair(from, std::max(to, from + std::min(size, 1)));
    };
    const auto [left, right] = span(Qt::Horizontal);
    const auto [top, bottom] = span(Qt::Vertical);
    return QRect(left, top, right - left, bottom - top);
}

QRect TPixelGrid::widgetRect(const QRect& layout) const
{
    const QRect device = deviceRect(layout);
    const int left = int(std::floor(device.x() / m_density + kEpsilon));
    const int top = int(std::floor(device.y() / m_density + kEpsilon));
    const int right = int(std::ceil((device.x() + device.width()) / m_density - kEpsilon));
    const int bottom = int(std::ceil((device.y() + device.height()) / m_density - kEpsilon));
    const QRect shown(left, top, right - left, bottom - top);
    // At a scale of whole device pixels every density's grid is a multiple
    // of this one; at any other, a copy's grid may put an edge a device pixel
    // further out than the screen's, which a pixel more on each side holds.
    const qreal scale = m_factor * m_density;
    if (std::abs(scale - std::round(scale)) < kEpsilon)
        return shown;
    return shown.adjusted(-1, -1, 1, 1);
}
