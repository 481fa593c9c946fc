// SPDX-License-Identifier: MIT
// Whether a switch is drawn whole, judged from the pixels of a rendered window
// alone: its lever joined to its handle in either state, and joined to both
// contact dots exactly when it is closed. The tests give the places from the
// window's layout, so a part drawn a pixel off shows as a gap of bare board.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

// Where one switch's drawn parts stand while it is open, and where closing
// takes them.
struct SwitchLayout {
    QRect lever;
    QRect handle;
    std::array<QRect, 2> contacts;
    QPoint travel;
};

// The first pixel on the straight run from `from` to `to` (both included, in
// one row or one column) that is not dark, if there is one. Dark rather than
// black: a contact dot's rim is antialiased.
inline std::optional<QPoint> FirstLightPixel(const QImage& image, QPoint from, QPoint to)
{
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint p = from;; p += step) {
        if (qGray(image.pixel(p)) >= 128)
            return p;
        if (p == to)
            return std::nullopt;
    }
}

// What is wrong with the drawing of one switch in `image`, or an empty string.
inline QString SwitchDrawingFault(const QImage& image, const SwitchLayout& layout, bool closed)
{
    const QPoint shift = closed ? layout.travel : QPoint();
    const QRect lever = layout.lever.translated(shift);
    const QRect handle = layout.handle.translated(shift);
    const bool leverLies = lever.width() > lever.height();
    // From a point to the lever's middle line, across the lever's length.
    const auto ontoLever = [&](QPoint p) {
        return leverLies ? QPoint(p.x(), lever.center().y()) : QPoint(lever.center().x(), p.y());
    };
    const auto at = [](QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); };

    const QPoint grip = handle.center();
    if (const auto gap = FirstLightPixel(image, grip, ontoLever(grip)))
        return QStringLiteral("handle and lever apart at ") + at(*gap);
    for (const QRect& contact : layout.contacts) {
        const QPoint dot = contact.center();
        const auto gap = FirstLightPixel(image, ontoLever(dot), dot);
        if (closed && gap)
            return QStringLiteral("closed lever and contact apart at ") + at(*gap);
        if (!closed && !gap)
            return QStringLiteral("open lever touches the contact at ") + at(dot);
    }
    return {};
}
