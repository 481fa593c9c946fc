// SPDX-License-Identifier: MIT
// A gate symbol or block diagram: an SVG drawn at its own size, centred in
// the control and never stretched, times the window's zoom. It is rendered
// when first painted, so hidden windows cost nothing at start-up, into a
// pixmap at the pixel density it is painted at (the screen's, or a copy's)
// and the zoom, so it stays crisp and later repaints only copy pixels; a new
// zoom renders it anew from the SVG. Into an SVG copy it is drawn from its
// source. Its words are shown in the program's language: the windows register
// them for translation in the "TPicture" context.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class TZoom;

class TPicture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit TPicture(QWidget* parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString& source);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the picture of the given natural size goes in the control.
    QRectF drawnRect(const QSize& natural, const TZoom* zoom, qreal factor) const;

    QString m_source;
    // The rendered picture, at the zoom and screen density it was made for,
    // and where it is drawn in the control.
    QPixmap m_pixmap;
    qreal m_pixmapZoom = 1.0;
    QPoint m_offset;
};
