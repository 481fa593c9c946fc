// SPDX-License-Identifier: MIT
// A gate symbol or block diagram: an SVG drawn at its own size, centred in
// the control and never stretched. It is painted straight from the vector
// source, so it stays crisp at any screen density, and it is read only when
// first painted, so hidden windows cost nothing at start-up.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QSvgRenderer;

class TPicture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit TPicture(QWidget* parent = nullptr);
    ~TPicture() override;

    QString source() const { return m_source; }
    void setSource(const QString& source);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_source;
    std::unique_ptr<QSvgRenderer> m_renderer;
};
