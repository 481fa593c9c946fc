// SPDX-License-Identifier: MIT
// Where a window opens beside another: a helper window (the exercises) next
// to the circuit window it belongs to, both in view.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// The position (as QWidget::move takes it) of a window whose client area is
// `size`, beside `other`: right of it where the screen has room, else left of
// it, else at the screen's edge over the right of `other`; wholly on the
// screen where it fits there.
QPoint PositionBeside(const QWidget* other, QSize size);
