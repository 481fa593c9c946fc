// SPDX-License-Identifier: MIT
// Copy as a picture: a window's client area as the student sees it now
// (switches, LEDs, tables, captions), for worksheets and slides. It goes onto
// the clipboard twice: as a PNG at twice the density of the window's screen
// (no longer than kCopyLongestSide), and as SVG, whose lines and texts stay
// sharp at any size. Nothing is written to disk. In the SVG the gate pictures
// are drawn from their SVG sources and a dark LED's hatch as lines (TPicture,
// TShape). In the browser only the PNG goes, where the browser lets the page
// write to the clipboard at all.
#pragma once

#include <QByteArray>
#include <QImage>

class QMimeData;
class QWidget;

// The density of the bitmap copy, against the screen's: twice as many device
// pixels per pixel of the window as the screen shows, sharp on a slide.
inline constexpr int kCopyDensity = 2;
// The bitmap's longest side at most: a 4K slide's width, and what keeps a copy
// of a window zoomed far in quick to make and small to hold.
inline constexpr int kCopyLongestSide = 4096;

// The density (device pixels per window pixel) the bitmap copy of `window`
// is made at: kCopyDensity times its screen's, less where that would make
// the bitmap longer than kCopyLongestSide.
qreal CopyDensity(const QWidget* window);
// The client area rendered at a density (device pixels per window pixel).
QImage WindowImage(QWidget* window, qreal density);
// The client area as an SVG document, in the window's pixels.
QByteArray WindowSvg(QWidget* window);
// Both, as the clipboard takes them: image/png, image/svg+xml, and, made from
// the PNG only when a program asks for it, the bitmap of the platform's own
// kind for programs that paste nothing else.
QMimeData* WindowPictureData(QWidget* window);
// Puts WindowPictureData on the clipboard. Presses of Ctrl+C that arrive while
// a copy is being made add nothing: the copy already shows what they would.
void CopyWindowPicture(QWidget* window);
