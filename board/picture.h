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
// In step mode each lead shows the level of the net it carries, as a wire
// does (shape.h).
#pragma once

#include "board/shape.h"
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

    // The picture's leads where they stand in the layout.
    QList<QRect> leadsInLayout() const;
    // Shows lead `lead` at `level`; Plain, as drawn.
    void setLeadLevel(int lead, TShape::Level level);
    TShape::Level leadLevel(int lead) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool onPixelGrid() const override { return true; }
    QList<QRect> wiresInLayout() const override;

private:
    // The picture's leads, in its own pixels, and their colour; read once.
    void readLeads() const;
    // Where the picture's own (0, 0) stands in the layout.
    QPoint cornerInLayout() const;
    // The picture rendered at a scale and density, and where it is drawn.
    struct Rendered {
        QPixmap pixmap;
        qreal scale = 0;
        qreal ratio = 0;
        QPoint offset;
    };
    // Renders the picture, unless `into` already holds it at `scale` and
    // `ratio`, to be drawn at `drawn`; its leads in their colour, or left
    // out for the caller to draw.
    void render(Rendered& into, const QRectF& drawn, qreal scale, qreal ratio, qreal density,
                bool withLeads) const;

    QString m_source;
    mutable bool m_leadsRead = false;
    mutable QList<QRect> m_leads;
    mutable QColor m_leadColour;
    mutable QSize m_natural;
    QList<TShape::Level> m_leadLevels;
    // The rendered picture; in step mode the leads are drawn at their levels
    // under one rendered without them.
    Rendered m_picture;
    Rendered m_body;
};
