// SPDX-License-Identifier: MIT
// The transparent click area of a switch. It lies above the switch's lever,
// handle and contact dots and reports a click anywhere inside it; it paints
// nothing, so the schematic below shows through.
//
// It is also the switch for keyboard and screen-reader users: a checkable
// button whose checked state is the switch's (set by the board operations,
// never toggled by the button itself), reached by Tab, operated by Space or
// Enter through the same clicked() signal as the mouse, and marked with a
// focus frame only while it has the keyboard focus.
#pragma once

#include "layout/zoomable.h"

#include <QAbstractButton>

class TClickArea : public QAbstractButton, public TZoomable
{
    Q_OBJECT

public:
    explicit TClickArea(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The window decides the switch's state; a click only reports itself.
    void nextCheckState() override;
};
