// SPDX-License-Identifier: MIT
#include "picture.h"

#include "boardaccessibility.h"
#include "zoom.h"

#include <QCoreApplication>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cmath>

namespace {

// The SVG with the words of its <text> elements in the program's language.
// Each is looked up in the "TPicture" context, where the windows register the
// words of the pictures they show; signal names are not there and stay.
QByteArray translatedSvg(const QString& source)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString svg = QString::fromUtf8(file.readAll());
    static const QRegularExpression text(QStringLiteral("<text\\b[^>]*>([^<]+)</text>"));
    QString translated;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& words : text.globalMatch(svg)) {
        translated += QStringView(svg).mid(done, words.capturedStart(1) - done);
        const QString original = words.captured(1);
        const QString shown =
            QCoreApplication::translate("TPicture", original.toUtf8().constData());
        translated += shown == original ? original : shown.toHtmlEscaped();
        done = words.capturedEnd(1);
    }
    translated += QStringView(svg).mid(done);
    return translated.toUtf8();
}

} // namespace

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
    const TZoom* zoom = TZoom::of(this);
    const qreal factor = zoom ? zoom->factor() : 1.0;
    if (painter.paintEngine()->type() == QPaintEngine::SVG) {
        // A vector copy of the window gets the drawing itself, not a bitmap of it.
        QSvgRenderer renderer(translatedSvg(m_source));
        renderer.render(&painter, drawnRect(renderer.defaultSize(), zoom, factor));
        return;
    }
    // The density of what is painted on: the screen's, or a copy's (copypicture.h).
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    if (m_pixmap.isNull() || !qFuzzyCompare(m_pixmap.devicePixelRatio(), ratio) ||
        !qFuzzyCompare(m_pixmapZoom, factor)) {
        QSvgRenderer renderer(translatedSvg(m_source));
        if (!renderer.isValid())
            return;
        const QRectF target = drawnRect(renderer.defaultSize(), zoom, factor);
        // The pixmap starts at the whole pixel before the picture.
        const QPointF drawn = target.topLeft();
        m_offset = QPoint(int(std::floor(drawn.x())), int(std::floor(drawn.y())));
        const QPointF fraction = drawn - QPointF(m_offset);
        const QSizeF size = target.size();
        m_pixmap = QPixmap(int(std::ceil((fraction.x() + size.width()) * ratio)),
                           int(std::ceil((fraction.y() + size.height()) * ratio)));
        m_pixmap.setDevicePixelRatio(ratio);
        m_pixmap.fill(Qt::transparent);
        m_pixmapZoom = factor;
        QPainter pixmapPainter(&m_pixmap);
        renderer.render(&pixmapPainter, QRectF(fraction, size));
    }
    painter.drawPixmap(m_offset, m_pixmap);
}

QRectF TPicture::drawnRect(const QSize& natural, const TZoom* zoom, qreal factor) const
{
    // Centred in the control as laid out at 100 %, then placed exactly where
    // the zoom puts that point, so that the leads meet the wires as they do
    // at 100 %.
    const QRect layout = zoom ? zoom->layoutGeometry(this) : geometry();
    const QPointF drawn =
        QPointF(layout.topLeft() + QPoint((layout.width() - natural.width()) / 2,
                                          (layout.height() - natural.height()) / 2)) *
            factor -
        QPointF(pos());
    return QRectF(drawn, QSizeF(natural) * factor);
}
