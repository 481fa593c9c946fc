// SPDX-License-Identifier: MIT
// A gate symbol or block diagram: an SVG drawn at its own size, centred in
// the control and never stretched, times the window's zoom. It is rendered
// when first painted, so hidden windows cost nothing at start-up, into a
// pixmap at the pixel density it is painted at (the screen's, or a copy's)
// and the zoom, so it stays crisp and later repaints only copy pixels; a new
// zoom renders it anew from the SVG. Into an SVG copy it is drawn from its
// source. Its words are shown in the program's language: the windows register
// them for translation in the "TPicture" context.
//
// A gate's leads, the rectangles its SVG marks shape-rendering="crispEdges",
// are wires: on a window's board they stand on its pixel grid (pixelgrid.h)
// like the wires they continue, so a lead and its wire cover the same device
// pixels at every zoom and density; the rest is drawn smoothly around them.
#pragma once

#include "layout/zoomable.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class TPicture : public QWidget, public TZoomable
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit TPicture(QWidget* parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString& source);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool onPixelGrid() const override { return true; }
    QList<QRect> wiresInLayout() const override;

private:
    // The picture's leads, in its own pixels, and their colour; read once.
    void readLeads() const;
    // Where the picture's own (0, 0) stands in the layout.
    QPoint cornerInLayout() const;

    QString m_source;
    mutable bool m_leadsRead = false;
    mutable QList<QRect> m_leads;
    mutable QColor m_leadColour;
    mutable QSize m_natural;
    // The rendered picture, at the scale and density it was made for, and
    // where it is drawn.
    QPixmap m_pixmap;
    qreal m_pixmapScale = 0;
    qreal m_pixmapRatio = 0;
    QPoint m_offset;
};
