// SPDX-License-Identifier: MIT
// A gate symbol or block diagram: an SVG drawn at its own size, centred in
// the control and never stretched, times the window's zoom. It is rendered
// when first painted, so hidden windows cost nothing at start-up, into a
// pixmap at the screen's pixel density and the zoom, so it stays crisp and
// later repaints only copy pixels; a new zoom renders it anew from the SVG.
// Its words are shown in the program's language: the windows register them
// for translation in the "TPicture" context.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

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
    QString m_source;
    // The rendered picture, at the zoom and screen density it was made for,
    // and where it is drawn in the control.
    QPixmap m_pixmap;
    qreal m_pixmapZoom = 1.0;
    QPoint m_offset;
};
