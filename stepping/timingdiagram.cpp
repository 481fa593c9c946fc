// SPDX-License-Identifier: MIT
// Painting the timing diagram: traces, glitches, the cursor and the time axis.
#include "stepping/timingdiagram.h"

#include "layout/zoom.h"
#include "model/circuitmodel.h"
#include "model/timingtable.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// The diagram's measures at 100 %.
constexpr int kRowHeight = 22;
constexpr int kMomentWidth = 28;
constexpr int kGapWidth = 14;
constexpr int kTraceMargin = 5; // between a trace's high or low line and its row's edge
constexpr int kTraceLine = 2;
constexpr int kHeaderPadding = 3;
constexpr int kGlitchPitch = 8; // between a glitch's hatch lines

// A high level's ground: the colour of a high wire in step mode, faint.
QColor highGround(bool latest)
{
    return latest ? QColor(213, 94, 0, 48) : QColor(0, 0, 0, 24);
}
// The hatch on a glitch's ground.
const QColor kGlitch(196, 78, 0);
// Earlier changes stand back in grey.
const QColor kEarlierInk(112, 112, 112);
// The faint rule under each row, which tells one net's low line from the
// next one's high line.
const QColor kRowRule(0, 0, 0, 32);

int scaled(int pixels, qreal zoom)
{
    return std::max(1, int(std::lround(pixels * zoom)));
}

} // namespace

// Draws a row's cell as a piece of its net's trace: the level as a line high
// or low in the row, a vertical edge where it changed, the cursor's band. It
// paints every cell, so it is told the zoom rather than looking it up.
class TTraceDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setZoom(qreal zoom) { m_zoom = zoom; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const qreal zoom = m_zoom;
        const QRect r = option.rect;
        painter->fillRect(
            QRect(r.left(), r.bottom() + 1 - scaled(1, zoom), r.width(), scaled(1, zoom)),
            kRowRule);
        const QVariant levelData = index.data(TTimingTable::LevelRole);
        if (!levelData.isValid())
            return; // between two changes
        const bool level = levelData.toBool();
        const bool latest = index.data(TTimingTable::LatestRole).toBool();
        const int line = scaled(kTraceLine, zoom);
        const int top = r.top() + scaled(kTraceMargin, zoom);
        const int bottom = r.bottom() + 1 - scaled(kTraceMargin, zoom);

        // The cursor's band stays off a high level's ground, which reads the
        // same in every column.
        if (index.data(TTimingTable::CursorRole).toBool()) {
            QColor band = option.palette.color(QPalette::Highlight);
            band.setAlpha(64);
            if (level) {
                painter->fillRect(QRect(r.left(), r.top(), r.width(), top - r.top()), band);
                painter->fillRect(QRect(r.left(), bottom, r.width(), r.bottom() + 1 - bottom),
                                  band);
            } else {
                painter->fillRect(r, band);
            }
        }
        const QColor ink = latest ? option.palette.color(QPalette::Text) : kEarlierInk;
        const QRect ground(r.left(), top, r.width(), bottom - top);
        if (level)
            painter->fillRect(ground, highGround(latest));
        // Within the trace's own band, so that glitches in neighbouring rows
        // stay apart.
        if (index.data(TTimingTable::GlitchRole).toBool())
            hatch(painter, ground);
        painter->fillRect(QRect(r.left(), level ? top : bottom - line, r.width(), line), ink);
        if (index.data(TTimingTable::EdgeRole).toBool())
            painter->fillRect(QRect(r.left(), top, line, bottom - top), ink);

        if (option.state & QStyle::State_HasFocus) {
            QPen focus(option.palette.color(QPalette::Highlight), line, Qt::DotLine);
            painter->setPen(focus);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(r).adjusted(line / 2.0, line / 2.0, -line / 2.0, -line / 2.0));
        }
    }

private:
    // A glitch's hatch: lines rising to the right, as far apart and as
    // heavy in whole device pixels as the zoom makes a layout pixel, so that
    // it looks the same at every zoom and screen density. They line up with
    // the view's origin and so run on from one cell into the next.
    void hatch(QPainter* painter, const QRect& area) const
    {
        const qreal density = painter->device()->devicePixelRatioF();
        const int pixel = std::max(1, int(std::lround(m_zoom * density)));
        const int pitch = int(std::lround(kGlitchPitch * m_zoom * density));
        // In device pixels from here on: each line is a band `pixel` wide on
        // every row of them, the staircase Qt's own hatch draws at 100 %.
        const QRect device(
            QPoint(int(std::lround(area.left() * density)), int(std::lround(area.top() * density))),
            QPoint(int(std::lround((area.right() + 1) * density)) - 1,
                   int(std::lround((area.bottom() + 1) * density)) - 1));
        painter->save();
        painter->scale(1 / density, 1 / density);
        painter->setClipRect(device, Qt::IntersectClip);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Qt::NoPen);
        painter->setBrush(kGlitch);
        const int h = device.height();
        // The lines x + y = k * pitch that cross the area.
        const int first = (device.left() + device.top()) / pitch - 1;
        const int last = (device.right() + device.bottom()) / pitch + 1;
        for (int k = first; k <= last; ++k) {
            const qreal x = k * pitch - device.top();
            const QPointF line[] = {{x, qreal(device.top())},
                                    {x + pixel, qreal(device.top())},
                                    {x + pixel - h, qreal(device.top() + h)},
                                    {x - h, qreal(device.top() + h)}};
            painter->drawPolygon(line, 4);
        }
        painter->restore();
    }

    qreal m_zoom = 1.0;
};

// ---- TTimingHeader -----------------------------------------------------------

TTimingHeader::TTimingHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(1);
    setHighlightSections(false);
}

int TTimingHeader::lineHeight() const
{
    return fontMetrics().height() + scaled(kHeaderPadding, m_zoom);
}

QSize TTimingHeader::sizeHint() const
{
    // The changes' captions above the moments' numbers.
    return QSize(QHeaderView::sizeHint().width(),
                 2 * lineHeight() + scaled(kHeaderPadding, m_zoom));
}

void TTimingHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->fillRect(rect, palette().color(QPalette::Button));
    const auto* table = qobject_cast<const TTimingTable*>(model());
    if (!table || table->isGap(logicalIndex))
        return;
    QRect number = rect;
    number.setTop(rect.bottom() + 1 - lineHeight());
    const int moment = table->momentAt(logicalIndex);
    const bool cursor = moment >= 0 && moment == table->circuit()->moment();
    if (cursor)
        painter->fillRect(number, palette().color(QPalette::Highlight));
    // A number cut at the view's edge reads as another one, and at the left
    // it would butt against the axis' title: it is shown whole or not at all.
    const QString text = QString::number(table->momentOf(logicalIndex));
    const int textWidth = fontMetrics().horizontalAdvance(text);
    const int textLeft = number.left() + (number.width() - textWidth) / 2;
    if (textLeft < 0 || textLeft + textWidth > viewport()->width())
        return;
    painter->setPen(cursor       ? palette().color(QPalette::HighlightedText)
                    : moment < 0 ? kEarlierInk
                                 : palette().color(QPalette::ButtonText));
    painter->drawText(number, Qt::AlignCenter, text);
}

std::vector<TTimingHeader::Caption> TTimingHeader::captions() const
{
    std::vector<Caption> captions;
    const auto* table = qobject_cast<const TTimingTable*>(model());
    if (!table)
        return captions;
    const int inset = scaled(kHeaderPadding, m_zoom);
    const int width = viewport()->width();
    const QFontMetrics metrics = fontMetrics();
    const auto spans = table->spans();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const TTimingTable::Span& span = spans[i];
        // Before any switch has changed there is nothing to name.
        if (span.switches.isEmpty())
            continue;
        const int left = sectionViewportPosition(span.first);
        const int right = sectionViewportPosition(span.last) + sectionSize(span.last);
        if (right <= 0 || left >= width)
            continue;
        // A caption may run on over the gap after its change, the latest
        // to the view's end; it stays in view while its change does.
        const int end = i + 1 < spans.size() ? sectionViewportPosition(spans[i + 1].first)
                                             : std::max(right, width);
        const QRect room(QPoint(std::max(left, 0) + inset, 0),
                         QPoint(std::min(end, width) - inset - 1, lineHeight() - 1));
        // What the switches did; if that is too long, their names; if even
        // those are, as many whole names as fit.
        QString shown;
        if (metrics.horizontalAdvance(span.caption) <= room.width()) {
            shown = span.caption;
        } else {
            const QStringList names = span.switches.split(QStringLiteral(", "));
            for (qsizetype n = names.size(); n > 0 && shown.isEmpty(); --n) {
                QString text = names.mid(0, n).join(QStringLiteral(", "));
                if (n < names.size())
                    text += QStringLiteral(", …");
                if (metrics.horizontalAdvance(text) <= room.width())
                    shown = text;
            }
        }
        const QRect rule(left + inset, lineHeight(), right - left - 2 * inset, scaled(1, m_zoom));
        captions.push_back({room, shown, span.caption, rule, i + 1 == spans.size()});
    }
    return captions;
}

void TTimingHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    // Each change's caption over its moments, with a rule that spans them.
    QPainter painter(viewport());
    for (const Caption& caption : captions()) {
        painter.setPen(caption.latest ? palette().color(QPalette::ButtonText) : kEarlierInk);
        painter.drawText(caption.rect, Qt::AlignLeft | Qt::AlignVCenter, caption.shown);
        painter.fillRect(caption.rule, painter.pen().color());
    }
}

bool TTimingHeader::viewportEvent(QEvent* event)
{
    // A caption that had to be shortened is there in full in its tooltip.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (const Caption& caption : captions()) {
            if (caption.rect.contains(help->pos())) {
                QToolTip::showText(help->globalPos(), caption.full, viewport(), caption.rect);
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QHeaderView::viewportEvent(event);
}

void TTimingHeader::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT columnPicked(logicalIndexAt(event->position().toPoint()));
    event->accept();
}

void TTimingHeader::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        Q_EMIT columnPicked(logicalIndexAt(event->position().toPoint()));
    event->accept();
}

// ---- TTimingDiagram ----------------------------------------------------------

TTimingDiagram::TTimingDiagram(QWidget* parent)
    : QTableView(parent), m_header(new TTimingHeader(this)), m_traces(new TTraceDelegate(this))
{
    setHorizontalHeader(m_header);
    setItemDelegate(m_traces);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setCornerButtonEnabled(false);
    // Tab leaves the diagram; the arrow keys move the cursor inside it.
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionsClickable(false);
    connect(m_header, &TTimingHeader::columnPicked, this, &TTimingDiagram::pickColumn);
    // The corner above the nets' names titles the time axis.
    m_corner = findChild<QAbstractButton*>();
    if (m_corner)
        m_corner->installEventFilter(this);
}

QString TTimingDiagram::axisTitle()
{
    //: Timing diagram: the title of the time axis, whose numbers count gate delays
    //: after a change; it stands left of them, above the signals' names
    return tr("gate delays →");
}

bool TTimingDiagram::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_corner && event->type() == QEvent::Paint) {
        QPainter painter(m_corner);
        const QRect area = m_corner->rect();
        painter.fillRect(area, palette().color(QPalette::Button));
        const int inset = scaled(kHeaderPadding, m_zoom);
        QRect title = area.adjusted(inset, 0, -inset, 0);
        title.setTop(area.bottom() + 1 - m_header->sizeHint().height() / 2);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(title, Qt::AlignRight | Qt::AlignVCenter, axisTitle());
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void TTimingDiagram::setCircuit(TCircuitModel* circuit)
{
    m_table = new TTimingTable(circuit, this);
    setModel(m_table);
    connect(circuit, &TCircuitModel::changed, this, &TTimingDiagram::showChange);
    // Whatever resets the table (a new change, more or fewer nets or
    // changes shown) gives it new columns, and the cursor a new place.
    connect(m_table, &QAbstractItemModel::modelReset, this, [this] {
        sizeColumns();
        followCircuit();
    });
    applyZoom();
    followCircuit();
}

void TTimingDiagram::showChange()
{
    // The table takes the change first: the cursor's column is read from it.
    // A new change resets it, and the reset moves the cursor; otherwise only
    // the moment shown moved.
    if (!m_table->refreshFromCircuit())
        followCircuit();
}

void TTimingDiagram::applyZoom()
{
    const qreal zoom = TZoom::factorOf(this);
    m_zoom = zoom;
    m_header->setZoom(zoom);
    m_traces->setZoom(zoom);
    verticalHeader()->setDefaultSectionSize(scaled(kRowHeight, zoom));
    // Wide enough for the axis' title in the corner above it.
    verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(axisTitle()) +
                                      4 * scaled(kHeaderPadding, zoom));
    sizeColumns();
    m_header->updateGeometry();
    updateGeometries();
    viewport()->update();
}

int TTimingDiagram::layoutHeightFor(int rows) const
{
    Q_ASSERT(m_zoom == 1.0);
    return m_header->sizeHint().height() + rows * kRowHeight + 2 * frameWidth() +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void TTimingDiagram::sizeColumns()
{
    if (!m_table)
        return;
    const qreal zoom = m_zoom;
    for (int column = 0; column < m_table->columnCount(); ++column)
        m_header->resizeSection(column,
                                scaled(m_table->isGap(column) ? kGapWidth : kMomentWidth, zoom));
}

void TTimingDiagram::followCircuit()
{
    if (!m_table || m_table->rowCount() == 0)
        return;
    const int column = m_table->columnOf(m_table->circuit()->moment());
    const QModelIndex current = currentIndex();
    if (column < 0 || (current.isValid() && current.column() == column))
        return;
    const int row = current.isValid() ? current.row() : std::min(m_row, m_table->rowCount() - 1);
    m_following = true;
    setCurrentIndex(m_table->index(row, column));
    m_following = false;
}

void TTimingDiagram::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    m_row = current.row();
    if (!m_following)
        pickColumn(current.column());
}

void TTimingDiagram::pickColumn(int column)
{
    const int moment = m_table ? m_table->momentAt(column) : -1;
    if (moment >= 0)
        m_table->circuit()->setMoment(moment);
}

void TTimingDiagram::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        pickColumn(columnAt(event->position().toPoint().x()));
}

void TTimingDiagram::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging moves the cursor along the time axis, whatever row it is in.
    if (event->buttons() & Qt::LeftButton) {
        pickColumn(columnAt(event->position().toPoint().x()));
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}
