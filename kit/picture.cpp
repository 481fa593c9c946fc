// SPDX-License-Identifier: MIT
#include "picture.h"

#include <QPainter>
#include <QSvgRenderer>

TPicture::TPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

TPicture::~TPicture() = default;

void TPicture::setSource(const QString& source)
{
    if (m_source == source)
        return;
    m_source = source;
    m_renderer.reset();
    update();
}

void TPicture::paintEvent(QPaintEvent*)
{
    if (m_source.isEmpty())
        return;
    if (!m_renderer)
        m_renderer = std::make_unique<QSvgRenderer>(m_source);
    if (!m_renderer->isValid())
        return;

    const QSize natural = m_renderer->defaultSize();
    const QPoint topLeft((width() - natural.width()) / 2, (height() - natural.height()) / 2);
    QPainter painter(this);
    m_renderer->render(&painter, QRectF(topLeft, natural));
}
