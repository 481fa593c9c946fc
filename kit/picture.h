// SPDX-License-Identifier: MIT
// A gate symbol or block diagram: an SVG drawn at its own size, centred in
// the control and never stretched. It is rendered when first painted, so
// hidden windows cost nothing at start-up, into a pixmap at the pixel density
// it is painted at (the screen's, or a copy's), so it stays crisp and later
// repaints only copy pixels. Into an SVG copy it is drawn from its source.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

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
    void paintSource(QPainter& painter) const;

    QString m_source;
    QPixmap m_pixmap;
};
