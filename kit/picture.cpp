// SPDX-License-Identifier: MIT
#include "picture.h"

#include "boardaccessibility.h"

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
    const qreal ratio = devicePixelRatioF();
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
    QPainter(this).drawPixmap(topLeft, m_pixmap);
}
