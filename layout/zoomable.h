// SPDX-License-Identifier: MIT
// A control that draws itself at its window's zoom. The window's zoom (TZoom)
// hands it the factor, the board's pixel grid and where the board stands in
// the window (it moves when the window scrolls) whenever they change, and the
// control keeps where it stands in the layout at 100 %: neither painting nor
// a switch's move has to look the zoom up.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QPainter;
class QWidget;
class TPixelGrid;

class TZoomable
{
public:
    explicit TZoomable(QWidget* self) : m_self(self) {}
    virtual ~TZoomable() = default;
    TZoomable(const TZoomable&) = delete;
    TZoomable& operator=(const TZoomable&) = delete;

    // The zoom the control is shown at.
    qreal zoom() const { return m_factor; }
    // Where the control stands in the layout at 100 %.
    QRect layoutGeometry() const;
    // Moves the control to `position` in the layout, shown at the zoom.
    void moveInLayout(const QPoint& position);

protected:
    // A board part stands and is drawn on the board's pixel grid
    // (pixelgrid.h); any other control is scaled edge by edge.
    virtual bool onPixelGrid() const { return false; }
    // What the part other parts end on: its own box, or none.
    virtual QList<QRect> wiresInLayout() const { return {}; }
    // The grid the window's board is drawn on, once it has one.
    const TPixelGrid* grid() const { return m_grid; }
    // Sets `painter` to the device pixels painted on (the screen's, or a
    // copy's), from the board's origin, and returns the ones the part covers
    // on the grid and in `scale` how many make a layout pixel. Without a
    // grid it leaves the painter, returns the control's own rectangle, and a
    // scale of 1.
    QRect paintOnGrid(QPainter& painter, qreal& scale) const;
    // The zoom or grid changed: repaints.
    virtual void zoomChanged();

private:
    friend class TZoom;
    // Shows the control at the zoom: from `layout` in the layout, on `grid`,
    // the board's origin at `origin` in the window.
    void place(const QRect& layout, qreal factor, const TPixelGrid* grid, const QPoint& origin);
    // Where the board's origin moved to, as the window scrolls.
    void setOrigin(const QPoint& origin);
    QRect shownGeometry() const;

    QWidget* m_self;
    bool m_placed = false;
    QRect m_layout;
    qreal m_factor = 1.0;
    const TPixelGrid* m_grid = nullptr;
    QPoint m_origin;
};
