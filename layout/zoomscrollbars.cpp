// SPDX-License-Identifier: MIT
// Showing, sizing and reading the zoom's two scroll bars.
#include "layout/zoomscrollbars.h"

#include <QCoreApplication>
#include <QRect>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

// Keeps up to two scroll bars for content larger than its surface. update() works out from the
// sizes which directions overflow, then places, ranges and shows or hides the bars, which bar()
// makes on first need. scroll() passes wheel events to a bar that shows. A change of a bar's value
// reaches the owner through m_scrolled. The first surface becomes the bars' parent, so later calls
// of update() must pass the same one.
TZoomScrollBars::TZoomScrollBars(QObject* context, std::function<void(const QPoint&)> scrolled)
    : m_context(context), m_scrolled(std::move(scrolled))
{
}

QScrollBar* TZoomScrollBars::bar(QWidget* surface, Qt::Orientation orientation)
{
    QScrollBar*& bar = orientation == Qt::Horizontal ? m_horizontal : m_vertical;
    if (!bar) {
        bar = new QScrollBar(orientation, surface);
        bar->setObjectName(orientation == Qt::Horizontal ? QStringLiteral("zoomScrollH")
                                                         : QStringLiteral("zoomScrollV"));
        // The slot captures this, so this object must stay alive as long as m_context and the bars
        // do.
        QObject::connect(bar, &QScrollBar::valueChanged, m_context,
                         [this] { m_scrolled(position()); });
    }
    return bar;
}

QPoint TZoomScrollBars::position() const
{
    return QPoint(m_horizontal ? m_horizontal->value() : 0, m_vertical ? m_vertical->value() : 0);
}

QPoint TZoomScrollBars::update(QWidget* surface, QSize content, int thickness, qreal factor)
{
    const QSize view = surface->size();
    bool across = content.width() > view.width();
    bool down = content.height() > view.height();
    // A bar takes room from the other direction.
    across = across || (down && content.width() > view.width() - thickness);
    down = down || (across && content.height() > view.height() - thickness);
    // With a view of 800 x 600, content of 800 x 700 and bars of 15 px, the vertical bar forces
    // the horizontal one (800 > 785); 785 x 585 stays visible and the ranges are 15 and 115.
    const QSize seen(view.width() - (down ? thickness : 0),
                     view.height() - (across ? thickness : 0));
    const auto set = [&](Qt::Orientation orientation, bool needed, const QRect& at, int range,
                         int page) {
        QScrollBar* existing = orientation == Qt::Horizontal ? m_horizontal : m_vertical;
        if (!needed) {
            if (existing)
                existing->hide();
            return;
        }
        QScrollBar* shown = bar(surface, orientation);
        shown->setGeometry(at);
        // A shorter range can pull the value back; Qt then emits valueChanged, so m_scrolled may
        // run inside update().
        shown->setRange(0, range);
        shown->setPageStep(page);
        shown->setSingleStep(std::max(1, qRound(20 * factor)));
        shown->show();
        shown->raise();
    };
    set(Qt::Horizontal, across, QRect(0, seen.height(), seen.width(), thickness),
        content.width() - seen.width(), seen.width());
    set(Qt::Vertical, down, QRect(seen.width(), 0, thickness, seen.height()),
        content.height() - seen.height(), seen.height());
    // Where a direction is needed, set() has made its bar, so the pointer is not null.
    return QPoint(across ? m_horizontal->value() : 0, down ? m_vertical->value() : 0);
}

bool TZoomScrollBars::scroll(QWheelEvent* wheel)
{
    const bool sideways = wheel->angleDelta().x() != 0 || (wheel->modifiers() & Qt::ShiftModifier);
    QScrollBar* bar = sideways ? m_horizontal : m_vertical;
    if (!bar || !bar->isVisible())
        return false;
    QCoreApplication::sendEvent(bar, wheel);
    return true;
}
