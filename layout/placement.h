// SPDX-License-Identifier: MIT
// Where a circuit window and its companions (the timing diagram, the
// exercises) stand: one rule for all of them, applied whenever a companion
// opens or closes and whenever one of the windows is zoomed.
//
// The rule, in the order a student is least confused by: (1) the circuit at
// its zoom with the companions beside it (right of it on a screen wider than
// tall, else below), covering nothing of it; (2) the circuit zoomed down as
// far as the opening fit would (never below 67 %) so that they fit beside
// it; (3) the companions zoomed down with it, no further; (4) only where
// nothing else fits, a companion over a part of the circuit window that
// holds no switch, LED, label or table. Every frame, title bar included,
// stays on the screen's available area. A window the user moved stays where
// the user put it for the rest of the run, and a zoom the user chose is not
// changed.
#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class QWidget;

// A companion the rule may lay out smaller than its whole layout, down to
// the size at which what the student must see still shows; the rest scrolls.
class TShortenable
{
public:
    // Its client area at 100 %, whole and shortest.
    virtual QSize wholeLayout() const = 0;
    virtual QSize shortestLayout() const = 0;
    // Lays the window out at 100 % in `size`, between the two.
    virtual void layOutIn(QSize size) = 0;

protected:
    ~TShortenable() = default;
};

// One window of an arrangement: its client area at 100 %, whole and (for a
// companion the rule may shorten) shortest, the zoom it would have on its
// own, and whether the user chose that zoom or moved the window (then
// `userFrame` is where its frame stands).
struct TPlacedWindow {
    QSize layout;
    qreal factor = 1.0;
    bool zoomChosen = false;
    std::optional<QRect> userFrame;
    // Empty where the window has one size only.
    QSize shortest;
};

struct TArrangementInput {
    QRect available;
    QMargins frame;
    TPlacedWindow circuit;
    // Where the circuit window's frame stands now.
    QPoint circuitAt;
    // What no companion may cover, in the circuit window's layout at 100 %.
    QList<QRect> keepInView;
    std::vector<TPlacedWindow> companions;
};

struct TArrangement {
    // Which of the rule's steps found room: 1 to 5, or 6 where none did and
    // the companions cover as little as they can.
    int step = 0;
    qreal circuitFactor = 1.0;
    QPoint circuitAt;
    std::vector<qreal> factors;
    std::vector<QSize> layouts;    // the companions' client areas at 100 %
    std::vector<QPoint> positions; // frames' top-left corners
};

// The smallest zoom the rule takes a window to for its companions' sake.
inline constexpr qreal kSmallestSharedZoom = 0.67;

TArrangement ArrangeCompanions(const TArrangementInput& input);

// The frame of a window of `layout` at `factor`, at `topLeft`.
QRect FrameAt(QSize layout, qreal factor, QMargins frame, QPoint topLeft);

// Arranges `circuitWindow` and its companions from now on: `keepInView` (in
// its layout at 100 %) is what no companion may cover.
void KeepCompanionsBeside(QWidget* circuitWindow, const QList<QRect>& keepInView);
// Shows `companion`, a window whose parent is its circuit window, where the
// rule puts it, above its circuit window (transient for it), and brings it
// to the front.
void ShowCompanion(QWidget* companion);
// Whether the user has moved `window` (a circuit window or a companion).
bool MovedByUser(const QWidget* window);
// Whether the user has resized `window`; the rule leaves it alone as it
// leaves a moved one.
bool ResizedByUser(const QWidget* window);
