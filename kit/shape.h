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
// apart without colour too. Plain, the shape draws as designed.
#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

class TShape : public QWidget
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The diagonal cross hatch of a dark LED, drawn as lines at the zoom.
    void drawHatch(QPainter& painter, const QRectF& area, qreal zoom) const;
    // The same for an SVG copy, which keeps no clipping: the lines are cut
    // to the shape's edge, and the outline drawn over them.
    void paintHatchAsLines(QPainter& painter, qreal zoom) const;
    // A wire or dot showing its net's level (step mode).
    void paintLevel(QPainter& painter, qreal zoom) const;

    // The spacing of Qt's diagonal hatch at 100 %.
    static constexpr int kHatchPitch = 8;

    Shape m_shape = Rectangle;
    QColor m_brushColor = Qt::black;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
    QColor m_penColor = Qt::black;
    Level m_level = Plain;
};
