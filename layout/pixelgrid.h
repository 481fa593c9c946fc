// SPDX-License-Identifier: MIT
// Where the parts of a board land on the device pixels of a screen (or a
// copy) at a zoom. Rounding every edge on its own, as a plain scaling does,
// makes wires of the same width 2 or 3 px wide at 89 % and leaves a gate's
// lead a pixel beside the wire it continues. The grid rounds by part instead:
// - a wire or a lead keeps the width of its kind: its near edge is rounded
//   and its width is rounded once for all;
// - an end that lies on a wire crossing it lands in that wire's pixels, at
//   the same fraction of its width, so joints neither gap nor stick out;
// - every other edge lands on the device pixel nearest to it.
// Parts that share an edge in the layout share it on screen, and a lead and
// the wire over it, being the same rectangle across, cover the same pixels.
#pragma once

#include <QList>
#include <QRect>

class TPixelGrid
{
public:
    // Wires and leads are 3 px wide in the layout, and no other part is as
    // thin. (A switch's lever, 5 px, is scaled edge by edge: it keeps
    // touching the contacts it closes on.)
    static constexpr int kWireWidth = 3;

    // The wires and leads of the board, in layout pixels; wider parts are left out.
    void setWires(const QList<QRect>& parts);
    // The zoom, and the device pixels per pixel of the screen the board is on.
    void setScale(qreal factor, qreal density);
    qreal factor() const { return m_factor; }
    qreal density() const { return m_density; }

    // Where a part laid out at `layout` lands, in device pixels from the
    // board's origin: the screen's, or those of another density.
    QRect deviceRect(const QRect& layout) const { return deviceRect(layout, m_density); }
    QRect deviceRect(const QRect& layout, qreal density) const;
    // A rectangle in the board's own pixels (as a widget's geometry) that
    // holds deviceRect(layout) at this density and at any other.
    QRect widgetRect(const QRect& layout) const;

private:
    // One edge across the axis, at `scale` device pixels per layout pixel;
    // `across` is the part's extent along the other axis.
    int edge(int at, qreal scale, Qt::Orientation axis, int acrossFrom, int acrossTo) const;

    qreal m_factor = 1.0;
    qreal m_density = 1.0;
    QList<QRect> m_wires;
};
