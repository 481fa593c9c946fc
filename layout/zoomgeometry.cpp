// SPDX-License-Identifier: MIT
// Fitting a window to its screen, and scaling a layout's edges and font
// heights.
#include "layout/zoomgeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kMinFactor = kZoomSteps.front();

} // namespace

TWindowFit FitWindow(QSize layout, int fixedHeight, QMargins frame, QRect available,
                     QPoint position, std::optional<qreal> chosen)
{
    const auto frameSize = [&](qreal factor) {
        return QSize(qRound(layout.width() * factor) + frame.left() + frame.right(),
                     qRound(layout.height() * factor) + fixedHeight + frame.top() + frame.bottom());
    };
    qreal factor = 1.0;
    if (chosen) {
        factor = *chosen;
    } else {
        const QSize whole = frameSize(1.0);
        if (whole.width() > available.width() || whole.height() > available.height()) {
            const qreal across =
                qreal(available.width() - frame.left() - frame.right()) / layout.width();
            const qreal down =
                qreal(available.height() - fixedHeight - frame.top() - frame.bottom()) /
                layout.height();
            // Rounded down to a hundredth: a plain figure that still fits.
            factor = std::clamp(std::floor(std::min(across, down) * 100) / 100, kMinFactor, 1.0);
        }
    }
    // Past the screen's size the window stops growing; its client area scrolls.
    const QSize size = frameSize(factor).boundedTo(available.size());
    QPoint topLeft = position;
    if (!available.contains(QRect(topLeft, size))) {
        topLeft.setX(std::max(available.left(),
                              std::min(topLeft.x(), available.right() + 1 - size.width())));
        topLeft.setY(std::max(available.top(),
                              std::min(topLeft.y(), available.bottom() + 1 - size.height())));
    }
    return {factor, topLeft,
            size.shrunkBy(QMargins(frame.left(), frame.top(), frame.right(), frame.bottom()))};
}

QRect ScaledRect(const QRect& layout, qreal factor)
{
    const int left = qRound(layout.x() * factor);
    const int top = qRound(layout.y() * factor);
    const int right = qRound((layout.x() + layout.width()) * factor);
    const int bottom = qRound((layout.y() + layout.height()) * factor);
    // A control never vanishes, however thin it is drawn.
    return QRect(left, top, std::max(right - left, std::min(layout.width(), 1)),
                 std::max(bottom - top, std::min(layout.height(), 1)));
}

int ScaledPixelSize(int pixels, qreal factor)
{
    return std::max(1, int(std::floor(pixels * factor + 1e-6)));
}
