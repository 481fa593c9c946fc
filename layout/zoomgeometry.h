// SPDX-License-Identifier: MIT
// The arithmetic of zoom, without a window: the steps a user zooms by, a
// layout rectangle or font height at a factor, and the factor and place at
// which a window opens on its screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

// The steps of Ctrl+Plus and Ctrl+Minus, those a browser uses; the ends clamp.
inline constexpr std::array<qreal, 13> kZoomSteps = {0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                                     1.25, 1.5,  1.75, 2.0, 2.5, 3.0};

// Where a window opens and at which zoom.
struct TWindowFit {
    qreal factor;
    QPoint position;
    // The client area, fixed height included: the zoomed layout, or as much
    // of it as the screen holds.
    QSize size;
};

// The zoom and frame position (as QWidget::move takes it) at which a window
// opens: its client area at 100 % is `layout` plus `fixedHeight` that does
// not zoom (a menu bar), its frame adds `frame`, and it should stand at
// `position` within `available`. At 100 % when it fits there, else at the
// largest factor that fits (never below the smallest step); moved only as
// far as needed to lie wholly inside `available`. A factor the user chose is
// kept as it is; where the window is then larger than `available`, it is
// cut to it (its client area scrolls).
TWindowFit FitWindow(QSize layout, int fixedHeight, QMargins frame, QRect available,
                     QPoint position, std::optional<qreal> chosen = std::nullopt);

// A rectangle of the layout as shown at `factor`: each edge rounded on its own.
QRect ScaledRect(const QRect& layout, qreal factor);
// A font height in pixels as shown at `factor`.
int ScaledPixelSize(int pixels, qreal factor);
