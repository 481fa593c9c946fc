// SPDX-License-Identifier: MIT
// A filled rectangle or circle with a 1 px outline: the board, every wire,
// junction dot, switch bar and LED of a schematic. The defaults (a black
// rectangle with a black outline) make a wire, the most common element, so the
// window descriptions only state what differs.
//
// A shape with an accessible name is an LED to screen readers: an indicator
// that says "lit" (solid brush) or "dark" (hatched), and announces each change.
//
// Into an SVG copy of a window a hatched shape is drawn with its hatch as
// lines that end on its edge, which every SVG reader shows.
//
// In step mode a wire or dot also shows the level of its net: a high wire is
// drawn thick in one colour, a low one thin in another, so that the two read
// apart without colour too. Plain, the shape draws as designed. A thin line
// that turns a corner or joins another wire stops on that wire's own line,
// not at its far edge, so that the two meet without a stub. A gate's leads
// show their level the same way (picture.h).
//
// On a window's board a shape stands on the board's pixel grid (pixelgrid.h)
// and draws in its device pixels: its outline, and a dark LED's hatch, are
// as many device pixels wide as the zoom times the density makes one layout
// pixel, so a screen of twice the density shows what 200 % shows.
#pragma once

#include "layout/zoomable.h"

#include <QColor>
#include <QWidget>

class QPainter;

class TShape : public QWidget, public TZoomable
{
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(Qt::BrushStyle brushStyle READ brushStyle WRITE setBrushStyle)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(Level level READ level WRITE setLevel)

public:
    enum Shape { Rectangle, Circle };
    Q_ENUM(Shape)
    enum Level { Plain, Low, High };
    Q_ENUM(Level)

    explicit TShape(QWidget* parent = nullptr);

    Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor& color);
    Qt::BrushStyle brushStyle() const { return m_brushStyle; }
    void setBrushStyle(Qt::BrushStyle style);
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor& color);
    Level level() const { return m_level; }
    void setLevel(Level level);

    // "lit" or "dark": what an LED shows, in words.
    QString stateText() const;

    // The wires, in the layout, that this wire's ends lie on: where it turns
    // a corner or joins another wire of its net.
    void setEndsOn(const QList<QRect>& wires);

    // Paints a wire (or a lead) of `box`, in device pixels, `scale` of them to
    // a layout pixel, at `level`, High or Low; `endsOn` are the device
    // rectangles of the wires its ends lie on.
    static void paintWireLevel(QPainter& painter, const QRect& box, Level level, qreal scale,
                               const QList<QRect>& endsOn = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    bool onPixelGrid() const override { return true; }
    QList<QRect> wiresInLayout() const override;

private:
    // The diagonal cross hatch of a dark LED, drawn as lines from the corner
    // of `area`, in units `scale` to a layout pixel, on a device of
    // `painted` pixels to a layout pixel.
    void drawHatch(QPainter& painter, const QRectF& area, qreal scale, qreal painted) const;
    // The same for an SVG copy, which keeps no clipping: the lines are cut
    // to the shape's edge, and the outline drawn over them.
    void paintHatchAsLines(QPainter& painter, qreal zoom) const;
    // A wire or dot showing its net's level (step mode).
    void paintLevel(QPainter& painter) const;

    // The spacing of Qt's diagonal hatch at 100 %.
    static constexpr int kHatchPitch = 8;

    Shape m_shape = Rectangle;
    QColor m_brushColor = Qt::black;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
    QColor m_penColor = Qt::black;
    Level m_level = Plain;
    QList<QRect> m_endsOn;
};
