// SPDX-License-Identifier: MIT
#include "picture.h"

#include "boardaccessibility.h"

#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

TPicture::TPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    InstallBoardAccessibility();
}

void TPicture::setSource(const QString& source)
{
    if (m_source == source)
        return;
    m_source = source;
    m_pixmap = QPixmap();
    update();
}

void TPicture::paintEvent(QPaintEvent*)
{
    if (m_source.isEmpty())
        return;
    QPainter painter(this);
    if (painter.paintEngine()->type() == QPaintEngine::SVG) {
        paintSource(painter);
        return;
    }
    // The density of what is painted on: the screen's, or a copy's (copypicture.h).
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    if (m_pixmap.isNull() || !qFuzzyCompare(m_pixmap.devicePixelRatio(), ratio)) {
        QSvgRenderer renderer(m_source);
        if (!renderer.isValid())
            return;
        const QSize natural = renderer.defaultSize();
        m_pixmap = QPixmap(natural * ratio);
        m_pixmap.setDevicePixelRatio(ratio);
        m_pixmap.fill(Qt::transparent);
        QPainter painter(&m_pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), natural));
    }
    const QSize natural = m_pixmap.deviceIndependentSize().toSize();
    const QPoint topLeft((width() - natural.width()) / 2, (height() - natural.height()) / 2);
    painter.drawPixmap(topLeft, m_pixmap);
}

void TPicture::paintSource(QPainter& painter) const
{
    // A vector copy of the window gets the drawing itself, not a bitmap of it.
    QSvgRenderer renderer(m_source);
    const QSize natural = renderer.defaultSize();
    const QPoint topLeft((width() - natural.width()) / 2, (height() - natural.height()) / 2);
    renderer.render(&painter, QRectF(topLeft, natural));
}
