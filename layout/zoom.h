// SPDX-License-Identifier: MIT
// Zoom for a window laid out in fixed pixels. The window description stays
// the layout at 100 %; the zoom remembers each control's designed geometry
// and font once and derives what is shown from them, never from an already
// scaled value. Every edge lands on round(edge x factor), so elements that
// touch at 100 % touch at every zoom; font heights become floor(height x
// factor), so a text never outgrows a box scaled by the same factor. The
// board's parts (TZoomable) are told the factor and stand on a pixel grid
// (TPixelGrid) that keeps wires and leads whole on any screen's pixels.
//
// The user zooms with Ctrl+Plus (or Ctrl+=), Ctrl+Minus, Ctrl+0, Ctrl and the
// mouse wheel, or a pinch, in the steps a browser uses. A window that would
// not fit on the screen it opens on opens at the largest factor that fits,
// unless the user chose a zoom for it earlier in the run. Zoomed, a window
// moves as far as needed to stay wholly on its screen; zoomed past the
// screen's size, it stops growing there and its client area scrolls.
#pragma once

#include "layout/pixelgrid.h"
#include "layout/zoomgeometry.h"
#include "layout/zoomscrollbars.h"

#include <QHash>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;
class TZoomable;

// The frame a window manager draws around `window`: its own once framed,
// else that of another window of ours, else what common desktops draw; none
// where the platform draws no frames.
QMargins FrameMargins(const QWidget* window);
// A top-level window's frame on screen, and a move of it by its frame.
QRect FrameRect(const QWidget* window);
void MoveFrameTo(QWidget* window, QPoint topLeft);
// For tests on a platform without a window manager: every window is taken
// to wear `frame` (its client area stands inside it); null margins end it.
void SimulateFrameMargins(QMargins frame);

class TZoom : public QObject
{
    Q_OBJECT

public:
    // The steps of Ctrl+Plus and Ctrl+Minus; the ends clamp.
    static constexpr auto kSteps = kZoomSteps;

    // Zoom for `window`, whose controls are laid out at 100 % as its
    // description gives them; owned by the window.
    explicit TZoom(QWidget* window);
    ~TZoom() override;

    // The zoom of the window that `widget` is in, if it has one: for tools
    // and tests; the window's controls are told their zoom.
    static TZoom* of(const QWidget* widget);
    // The factor `widget` is shown at (1 for a window without zoom).
    static qreal factorOf(const QWidget* widget);

    qreal factor() const { return m_factor; }
    // Shows the window at `factor`, clamped to the steps' range.
    void setFactor(qreal factor);
    void zoomIn();
    void zoomOut();
    void reset();
    // True once the user has zoomed this window in this run.
    bool userChose() const { return m_userChose; }

    // Picks the zoom and position the window opens at (see FitWindow) and
    // applies them; runs on every opening. The first also widens any label
    // whose text needs it (see FitLabelToText).
    void fitToScreen();

    // Moves the window's frame to `topLeft`. The window system reports the
    // program's moves and resizes later, and a window manager may frame a
    // window otherwise than the move expected: the zoom remembers where its
    // latest moves put the frame and the client area, and the sizes it gave
    // the window, so that those reports are not taken for the user's.
    void placeAt(QPoint topLeft);
    bool placedHere() const;
    bool sizedHere() const;

    // Where `widget` stands in the layout at 100 %.
    QRect layoutGeometry(const QWidget* widget) const;
    // Moves a control of the window in the layout at 100 % and shows it there
    // at the zoom: for a window that places some controls by what they show.
    void setLayoutGeometry(QWidget* control, const QRect& geometry);
    // The client area below any menu bar at 100 %.
    QSize layoutSize() const { return m_layoutSize; }
    // A window that fits its layout to what it shows does so before it is
    // first shown: `size` is then its client area at 100 %.
    void setLayoutSize(QSize size);
    // A window whose layout has more than one shape (a companion the
    // placement shortens) lays itself out anew at 100 %: its client area
    // becomes `size`, each control in `moved` stands at its rectangle, and
    // the zoom shows that layout from then on.
    void relayout(QSize size, const QList<std::pair<QWidget*, QRect>>& moved);

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void factorChanged(qreal factor);

private:
    struct Designed {
        QRect geometry;     // a zoomable control keeps its own
        int fontPixels = 0; // 0: the control takes its parent's font
        qreal documentMargin = -1;
        TZoomable* zoomable = nullptr;
    };

    void userZoom(qreal factor);
    void recordLayout();
    void apply();
    void place(QWidget* control, const Designed& designed);
    // The window at its zoomed size, or cut to the screen, and wholly on it.
    void fitWindow();
    void updateScrollBars();
    void scrollTo(const QPoint& position);
    QWidget* surface() const;
    int menuHeight() const;
    QSize contentSize() const;
    qreal density() const;

    QWidget* m_window;
    qreal m_factor = 1.0;
    bool m_userChose = false;
    bool m_recorded = false;
    bool m_labelsFitted = false;
    QSize m_layoutSize;
    int m_windowFontPixels = 0;
    QHash<QWidget*, Designed> m_designed;
    TPixelGrid m_grid;
    QPoint m_scroll;
    TZoomScrollBars m_scrollBars;
    // Where the program put the window lately, and the size it gave it: the
    // reports may still be on their way.
    struct Placed {
        QPoint frame;
        QPoint client;
        QSize size;
    };
    void rememberPlaced(QPoint frame);
    QList<Placed> m_placed;
    // Wheel steps of high-resolution wheels add up to one notch.
    int m_wheelAngle = 0;
};
