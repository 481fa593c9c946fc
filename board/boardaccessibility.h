// SPDX-License-Identifier: MIT
// What the schematic tells assistive technology. An LED (a shape with an
// accessible name) is an indicator reading "lit" or "dark"; wires, dots,
// bars, boards and gate pictures are drawing only and are kept out of a
// screen reader's way, so that a walk through a window meets its switches,
// LEDs, tables and texts and not a hundred nameless rectangles. Each part
// registers its own interface with Qt when the first of its kind is made
// (shape.cpp, picture.cpp); the drawing's is here, for both.
#pragma once

#include <QAccessibleWidget>

// A piece of drawing: a graphic that a screen reader's walk passes over.
class TDrawingAccessible : public QAccessibleWidget
{
public:
    explicit TDrawingAccessible(QWidget* widget);
    QAccessible::State state() const override;
};
