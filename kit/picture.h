// SPDX-License-Identifier: MIT
// A gate symbol or block diagram: an SVG drawn at its own size, centred in
// the control and never stretched. It is rendered when first painted, so
// hidden windows cost nothing at start-up, into a pixmap at the screen's
// pixel density, so it stays crisp and later repaints only copy pixels.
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
    QPixmap m_pixmap;
};
