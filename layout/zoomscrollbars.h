// SPDX-License-Identifier: MIT
// The scroll bars of a window zoomed past its screen's size. The zoom places
// every control itself (a scroll area would scale and clip what the zoom
// already places on the pixel grid), so it scrolls by moving them, and these
// bars, laid over the window's client area, say how far. They are made when
// first needed, after the zoom has recorded the layout, so they are no
// control of it.
#pragma once

#include <QPoint>
#include <QSize>

#include <functional>

class QObject;
class QScrollBar;
class QWheelEvent;
class QWidget;

class TZoomScrollBars
{
public:
    // `scrolled` is told where the content is scrolled to whenever the user
    // moves a bar; `context` ends the bars' connections when it goes.
    TZoomScrollBars(QObject* context, std::function<void(const QPoint&)> scrolled);

    // Shows on `surface` the bars that `content` needs in it (bars of
    // `thickness` px, a step of 20 px at `factor`) and hides the others;
    // returns where the content is then scrolled to.
    QPoint update(QWidget* surface, QSize content, int thickness, qreal factor);
    // Hands a wheel event to the bar in its direction; false where that bar
    // does not show.
    bool scroll(QWheelEvent* wheel);

private:
    QScrollBar* bar(QWidget* surface, Qt::Orientation orientation);
    QPoint position() const;

    QObject* m_context;
    std::function<void(const QPoint&)> m_scrolled;
    QScrollBar* m_horizontal = nullptr;
    QScrollBar* m_vertical = nullptr;
};
