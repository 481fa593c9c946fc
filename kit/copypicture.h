// SPDX-License-Identifier: MIT
// Copy as a picture: a window's client area as the student sees it now
// (switches, LEDs, tables, captions), for worksheets and slides. It goes onto
// the clipboard twice: as a PNG at twice a standard screen's density, and as
// SVG, whose lines and texts stay sharp at any size. Nothing is written to
// disk. In the SVG the gate pictures are drawn from their SVG sources and a
// dark LED's hatch as lines (TPicture, TShape).
#pragma once

#include <QByteArray>
#include <QImage>

class QMimeData;
class QWidget;

// The density of the bitmap copy, against the screen's: twice as many device
// pixels per pixel of the window as the screen shows, sharp on a slide.
inline constexpr int kCopyDensity = 2;

// The client area rendered at a density (device pixels per window pixel).
QImage WindowImage(QWidget* window, qreal density);
// The client area as an SVG document, in the window's pixels.
QByteArray WindowSvg(QWidget* window);
// Both, as the clipboard takes them: image/png, image/svg+xml, and the bitmap
// for programs that paste only images of the platform's own kind.
QMimeData* WindowPictureData(QWidget* window);
// Puts WindowPictureData on the clipboard.
void CopyWindowPicture(QWidget* window);
