// SPDX-License-Identifier: MIT
// Gate pictures: the SVG translated, its leads found, rendered at the zoom and density.
#include "board/picture.h"

#include "board/boardaccessibility.h"
#include "layout/pixelgrid.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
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

// The groups of rectangles an SVG marks to be drawn on whole pixels: a gate's leads.
const QRegularExpression& leadGroups()
{
    static const QRegularExpression groups(
        QStringLiteral("<g\\b[^>]*shape-rendering=\"crispEdges\"[^>]*>(.*?)</g>"),
        QRegularExpression::DotMatchesEverythingOption);
    return groups;
}

// The SVG without its leads, which are drawn on the board's pixel grid.
QByteArray withoutLeads(const QByteArray& svg)
{
    return QString::fromUtf8(svg).remove(leadGroups()).toUtf8();
}

int attribute(const QString& element, const char* name)
{
    const QRegularExpression value(QStringLiteral("\\b%1=\"([-0-9.]+)\"").arg(QLatin1String(name)));
    return qRound(value.match(element).captured(1).toDouble());
}

// A gate picture is drawing only.
QAccessibleInterface* pictureAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("TPicture"))
        return nullptr;
    auto* picture = qobject_cast<TPicture*>(object);
    return picture ? new TDrawingAccessible(picture) : nullptr;
}

} // namespace

TPicture::TPicture(QWidget* parent) : QWidget(parent), TZoomable(this)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    static const bool accessible = (QAccessible::installFactory(pictureAccessible), true);
    Q_UNUSED(accessible);
}

void TPicture::setSource(const QString& source)
{
    if (m_source == source)
        return;
    m_source = source;
    m_leadsRead = false;
    m_leadLevels.clear();
    m_picture = {};
    m_body = {};
    update();
}

void TPicture::readLeads() const
{
    if (m_leadsRead)
        return;
    m_leadsRead = true;
    m_leads.clear();
    m_leadColour = Qt::black;
    QFile file(m_source);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString svg = QString::fromUtf8(file.readAll());
    m_natural = QSvgRenderer(svg.toUtf8()).defaultSize();
    static const QRegularExpression rect(QStringLiteral("<rect\\b[^>]*>"));
    static const QRegularExpression fill(QStringLiteral("\\bfill=\"([^\"]+)\""));
    for (const QRegularExpressionMatch& group : leadGroups().globalMatch(svg)) {
        if (const QString colour = fill.match(group.captured(0)).captured(1); !colour.isEmpty())
            m_leadColour = QColor(colour);
        for (const QRegularExpressionMatch& lead : rect.globalMatch(group.captured(1))) {
            const QString element = lead.captured(0);
            m_leads << QRect(attribute(element, "x"), attribute(element, "y"),
                             attribute(element, "width"), attribute(element, "height"));
        }
    }
}

QPoint TPicture::cornerInLayout() const
{
    // Centred in the control as laid out at 100 %.
    readLeads();
    const QRect layout = layoutGeometry();
    return layout.topLeft() + QPoint((layout.width() - m_natural.width()) / 2,
                                     (layout.height() - m_natural.height()) / 2);
}

QList<QRect> TPicture::wiresInLayout() const
{
    readLeads();
    QList<QRect> leads;
    for (const QRect& lead : std::as_const(m_leads))
        leads << lead.translated(cornerInLayout());
    return leads;
}

QList<QRect> TPicture::leadsInLayout() const
{
    return wiresInLayout();
}

void TPicture::setLeadLevel(int lead, TShape::Level level)
{
    if (leadLevel(lead) == level)
        return;
    readLeads();
    if (m_leadLevels.size() < m_leads.size())
        m_leadLevels.resize(m_leads.size(), TShape::Plain);
    if (lead < 0 || lead >= m_leadLevels.size())
        return;
    m_leadLevels[lead] = level;
    update();
}

TShape::Level TPicture::leadLevel(int lead) const
{
    return lead >= 0 && lead < m_leadLevels.size() ? m_leadLevels[lead] : TShape::Plain;
}

void TPicture::paintEvent(QPaintEvent*)
{
    if (m_source.isEmpty())
        return;
    QPainter painter(this);
    // The density of what is painted on: the screen's, or a copy's (copypicture.h).
    const qreal density = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    // In the device pixels of the board's grid, `scale` of them to a layout
    // pixel; without a grid in the control's own pixels.
    qreal scale = 1;
    paintOnGrid(painter, scale);
    const TPixelGrid* board = grid();
    const QPoint corner = cornerInLayout();
    const QPointF origin =
        board ? QPointF(corner) * scale : QPointF(corner - layoutGeometry().topLeft());
    const QRectF target(origin, QSizeF(m_natural) * scale);
    const bool levels = board && std::any_of(m_leadLevels.cbegin(), m_leadLevels.cend(),
                                             [](TShape::Level l) { return l != TShape::Plain; });
    // In step mode the leads at their levels, under the picture drawn without them.
    const auto paintLeads = [&] {
        for (qsizetype lead = 0; lead < m_leads.size(); ++lead) {
            const QRect device = board->deviceRect(m_leads[lead].translated(corner), density);
            if (leadLevel(int(lead)) == TShape::Plain)
                painter.fillRect(device, m_leadColour);
            else
                TShape::paintWireLevel(painter, device, leadLevel(int(lead)), scale);
        }
    };
    if (painter.paintEngine()->type() == QPaintEngine::SVG) {
        // A vector copy of the window gets the drawing itself, not a bitmap of it.
        if (levels)
            paintLeads();
        const QByteArray svg = translatedSvg(m_source);
        QSvgRenderer renderer(levels ? withoutLeads(svg) : svg);
        renderer.render(&painter, target);
        return;
    }
    // The pixmap is made in the device pixels painted on, `ratio` of them to
    // a unit: one on the grid, else the screen's or a copy's density.
    const qreal ratio = board ? 1.0 : density;
    painter.scale(1 / ratio, 1 / ratio);
    const QRectF drawn(target.topLeft() * ratio, target.size() * ratio);
    if (!levels) {
        render(m_picture, drawn, scale, ratio, density, true);
        painter.drawPixmap(m_picture.offset, m_picture.pixmap);
        return;
    }
    paintLeads();
    render(m_body, drawn, scale, ratio, density, false);
    painter.drawPixmap(m_body.offset, m_body.pixmap);
}

void TPicture::render(Rendered& into, const QRectF& drawn, qreal scale, qreal ratio, qreal density,
                      bool withLeads) const
{
    if (!into.pixmap.isNull() && qFuzzyCompare(into.ratio, ratio) &&
        qFuzzyCompare(into.scale, scale))
        return;
    const TPixelGrid* board = grid();
    const QByteArray svg = translatedSvg(m_source);
    QSvgRenderer renderer(board ? withoutLeads(svg) : svg);
    if (!renderer.isValid())
        return;
    // The pixmap starts a whole pixel before the picture and ends one
    // after it, room for a lead that its pixel grid moves by a pixel.
    into.offset = QPoint(int(std::floor(drawn.x())) - 1, int(std::floor(drawn.y())) - 1);
    const QPointF fraction = drawn.topLeft() - QPointF(into.offset);
    into.pixmap = QPixmap(int(std::ceil(fraction.x() + drawn.width())) + 2,
                          int(std::ceil(fraction.y() + drawn.height())) + 2);
    into.pixmap.fill(Qt::transparent);
    into.scale = scale;
    into.ratio = ratio;
    QPainter pixmapPainter(&into.pixmap);
    if (board && withLeads) {
        const QPoint corner = cornerInLayout();
        for (const QRect& lead : std::as_const(m_leads)) {
            const QRectF device = board->deviceRect(lead.translated(corner), density);
            pixmapPainter.fillRect(
                QRectF(device.topLeft() * ratio, device.size() * ratio).translated(-into.offset),
                m_leadColour);
        }
    }
    renderer.render(&pixmapPainter, QRectF(fraction, drawn.size()));
}
