// SPDX-License-Identifier: MIT
// Placing a window beside another within the screen's available area.
#include "layout/placement.h"

#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint PositionBeside(const QWidget* other, QSize size)
{
    // The frames are as wide as those of `other`, which is on screen already.
    const QRect beside = other->frameGeometry();
    const QMargins frame(
        other->geometry().left() - beside.left(), other->geometry().top() - beside.top(),
        beside.right() - other->geometry().right(), beside.bottom() - other->geometry().bottom());
    const QSize outer = size.grownBy(frame);
    QScreen* screen = other->screen();
    const QRect room = screen ? screen->availableGeometry() : beside;
    QPoint at(beside.right() + 1, beside.top());
    if (at.x() + outer.width() > room.right() + 1 && beside.left() - outer.width() >= room.left())
        at.setX(beside.left() - outer.width());
    at.setX(
        std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())));
    at.setY(
        std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
    return at;
}
