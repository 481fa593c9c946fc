// SPDX-License-Identifier: MIT
// The transparent click area of a switch. It lies above the switch's lever,
// handle and contact dots and reports a click anywhere inside it; it paints
// nothing, so the schematic below shows through.
#pragma once

#include <QAbstractButton>

class TClickArea : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TClickArea(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
