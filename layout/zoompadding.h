// SPDX-License-Identifier: MIT
// Padding that grows with zoomed text. A menu bar takes its window's font,
// which the zoom scales, and a probe's tooltip takes the window's zoomed face
// too; but the room Qt's style leaves around their texts is in the desktop's
// pixels, so at 200 % a menu bar's items ran into each other and a tooltip's
// text touched its edge. These scale that room by the window's zoom, and
// change nothing at 100 %.
#pragma once

class QMenuBar;
class QWidget;

// Gives `bar` a style whose item padding, item spacing and margins follow the
// zoom of the window it is in. The style is owned by the bar.
void ZoomMenuBarPadding(QMenuBar* bar);

// Gives the tooltip showing now the margin its style gives it at 100 %,
// times `factor`, and keeps it on its screen. Call it right after
// QToolTip::showText.
void ZoomToolTipPadding(double factor);

// Gives `window` and its check boxes, sliders and scrolling areas a style
// whose ticks, handles, grooves and scroll bars grow with the window's zoom,
// as their texts do. The style is owned by the window.
void ZoomControls(QWidget* window);
