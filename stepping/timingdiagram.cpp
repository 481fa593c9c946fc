// SPDX-License-Identifier: MIT
#include "timingdiagram.h"

#include "probes.h"
#include "zoom.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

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

// Draws a row's cell as a piece of its net's trace: the level as a line high
// or low in the row, a vertical edge where it changed, the cursor's band.
class TraceDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const qreal zoom = TZoom::factorOf(option.widget);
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

        if (index.data(TTimingTable::GlitchRole).toBool())
            painter->fillRect(r, QBrush(kGlitch, Qt::BDiagPattern));
        if (index.data(TTimingTable::CursorRole).toBool()) {
            QColor band = option.palette.color(QPalette::Highlight);
            band.setAlpha(64);
            painter->fillRect(r, band);
        }
        const QColor ink = latest ? option.palette.color(QPalette::Text) : kEarlierInk;
        if (level)
            painter->fillRect(QRect(r.left(), top, r.width(), bottom - top), highGround(latest));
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
};

} // namespace

// ---- TTimingTable ------------------------------------------------------------

TTimingTable::TTimingTable(TCircuitModel* circuit, QObject* parent)
    : QAbstractTableModel(parent), m_circuit(circuit)
{
    rebuild();
    connect(circuit, &TCircuitModel::changed, this, &TTimingTable::circuitChanged);
}

void TTimingTable::setShowInside(bool show)
{
    if (show == m_showInside)
        return;
    beginResetModel();
    m_showInside = show;
    rebuild();
    endResetModel();
}

void TTimingTable::setShowEarlier(bool show)
{
    if (show == m_showEarlier)
        return;
    beginResetModel();
    m_showEarlier = show;
    rebuild();
    endResetModel();
}

void TTimingTable::circuitChanged()
{
    if (m_circuit->changeCount() != m_changeCount) {
        beginResetModel();
        rebuild();
        endResetModel();
        return;
    }
    // Only the cursor moved.
    const int moment = m_circuit->moment();
    if (moment == m_moment)
        return;
    const int before = columnOf(m_moment);
    const int now = columnOf(moment);
    m_moment = moment;
    if (before < 0 || now < 0 || m_rows.empty())
        return;
    const int last = int(m_rows.size()) - 1;
    Q_EMIT dataChanged(index(0, before), index(last, before), {CursorRole});
    Q_EMIT dataChanged(index(0, now), index(last, now), {CursorRole});
    Q_EMIT headerDataChanged(Qt::Horizontal, std::min(before, now), std::max(before, now));
}

void TTimingTable::rebuild()
{
    // Inputs in the order of the switches, then every gate's output in the
    // order the signal passes through the gates; the supply never changes.
    const logic::Netlist& netlist = m_circuit->netlist();
    m_rows.assign(netlist.Inputs.begin(), netlist.Inputs.end());
    for (const logic::Gate& gate : netlist.Gates) {
        if (m_showInside || !netlist.Nets[std::size_t(gate.Out)].Inside)
            m_rows.push_back(gate.Out);
    }

    m_shown.clear();
    if (m_showEarlier) {
        for (const TCircuitChange& change : m_circuit->earlierChanges())
            m_shown.push_back(shown(change));
    }
    if (!m_circuit->change().moments.empty())
        m_shown.push_back(shown(m_circuit->change()));
    m_columns.clear();
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        if (i > 0)
            m_columns.push_back({-1, 0});
        for (int t = 0; t <= m_shown[i].change.delays(); ++t)
            m_columns.push_back({int(i), t});
    }
    m_changeCount = m_circuit->changeCount();
    m_moment = m_circuit->moment();
}

TTimingTable::Shown TTimingTable::shown(const TCircuitChange& change) const
{
    Shown shown{change, std::vector<std::uint64_t>(m_circuit->netlist().Nets.size(), 0)};
    Q_ASSERT(change.moments.size() <= 64);
    for (std::size_t net = 0; net < shown.glitches.size(); ++net) {
        // The moments at which the level changes; between the first and the
        // last of them the net holds levels it gives up again.
        int first = -1;
        int last = -1;
        bool previous = levelBefore(change, int(net));
        for (int t = 0; t <= change.delays(); ++t) {
            const bool level = change.moments[std::size_t(t)][net];
            if (level != previous) {
                if (first < 0)
                    first = t;
                last = t;
            }
            previous = level;
        }
        for (int t = first; t >= 0 && t < last; ++t)
            shown.glitches[net] |= std::uint64_t(1) << t;
    }
    return shown;
}

bool TTimingTable::levelBefore(const TCircuitChange& change, int net) const
{
    // Before moment 0 only the switched nets differ.
    const auto inputs = m_circuit->netlist().Inputs;
    const auto input = std::find(inputs.begin(), inputs.end(), net);
    if (input != inputs.end())
        return (change.before >> (input - inputs.begin())) & 1U;
    return change.moments.front()[std::size_t(net)];
}

int TTimingTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TTimingTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

int TTimingTable::columnOf(int moment) const
{
    if (m_shown.empty() || moment < 0 || moment > m_shown.back().change.delays())
        return -1;
    return int(m_columns.size()) - 1 - m_shown.back().change.delays() + moment;
}

int TTimingTable::momentAt(int column) const
{
    if (column < 0 || column >= int(m_columns.size()))
        return -1;
    const Column& c = m_columns[std::size_t(column)];
    return c.change >= 0 && c.change == int(m_shown.size()) - 1 ? c.moment : -1;
}

int TTimingTable::momentOf(int column) const
{
    if (column < 0 || column >= int(m_columns.size()))
        return -1;
    const Column& c = m_columns[std::size_t(column)];
    return c.change >= 0 ? c.moment : -1;
}

bool TTimingTable::isGap(int column) const
{
    return column >= 0 && column < int(m_columns.size()) &&
           m_columns[std::size_t(column)].change < 0;
}

std::vector<TTimingTable::Span> TTimingTable::spans() const
{
    std::vector<Span> spans;
    int first = 0;
    for (const Shown& s : m_shown) {
        const int last = first + s.change.delays();
        spans.push_back({first, last, caption(s.change)});
        first = last + 2; // past the gap
    }
    return spans;
}

QString TTimingTable::caption(const TCircuitChange& change) const
{
    const logic::Netlist& netlist = m_circuit->netlist();
    QStringList flips;
    for (std::size_t k = 0; k < netlist.Inputs.size(); ++k) {
        const bool before = (change.before >> k) & 1U;
        if (before != bool((change.after >> k) & 1U)) {
            //: A switch's change in the timing diagram: %1 is the input (A₀, B, M),
            //: %2 and %3 its level before and after (0 or 1)
            flips << tr("%1 %2→%3")
                         .arg(NetName(netlist.Nets[std::size_t(netlist.Inputs[k])]))
                         .arg(int(before))
                         .arg(int(!before));
        }
    }
    if (flips.isEmpty())
        //: Timing diagram: the caption of a moment at which no switch has changed
        return tr("No switch changed");
    return flips.join(QStringLiteral(", "));
}

QString TTimingTable::levelText(bool level) const
{
    return level ? QStringLiteral("1") : QStringLiteral("0");
}

QVariant TTimingTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= int(m_columns.size()))
        return {};
    const Column& column = m_columns[std::size_t(index.column())];
    if (column.change < 0)
        return {};
    const Shown& s = m_shown[std::size_t(column.change)];
    const auto net = std::size_t(netOf(index.row()));
    const logic::Levels& levels = s.change.moments[std::size_t(column.moment)];
    const bool latest = column.change == int(m_shown.size()) - 1;
    switch (role) {
    case Qt::DisplayRole:
        return levelText(levels[net]);
    case Qt::AccessibleTextRole:
        if ((s.glitches[net] >> column.moment) & 1U)
            //: What a screen reader says of a level in the timing diagram that the
            //: change undoes before the circuit settles; %1 is the level, 0 or 1
            return tr("%1, glitch").arg(levelText(levels[net]));
        return levelText(levels[net]);
    case LevelRole:
        return bool(levels[net]);
    case EdgeRole: {
        const bool previous = column.moment == 0
                                  ? levelBefore(s.change, int(net))
                                  : s.change.moments[std::size_t(column.moment - 1)][net];
        return previous != levels[net];
    }
    case GlitchRole:
        return bool((s.glitches[net] >> column.moment) & 1U);
    case CursorRole:
        return latest && column.moment == m_moment;
    case LatestRole:
        return latest;
    default:
        return {};
    }
}

QVariant TTimingTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= int(m_rows.size()))
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return NetName(m_circuit->netlist().Nets[std::size_t(netOf(section))]);
        return {};
    }
    if (section < 0 || section >= int(m_columns.size()))
        return {};
    const Column& column = m_columns[std::size_t(section)];
    if (column.change < 0)
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    // What a screen reader says of the column; the axis shows the number.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        //: Timing diagram, for screen readers: a column of the table, %1 gate delays
        //: after a change of the switches
        const QString moment = tr("moment %1").arg(column.moment);
        if (column.moment > 0)
            return moment;
        //: Timing diagram, for screen readers: the first column of a change; %1 says
        //: what the switches did (B₀ 0→1), %2 is "moment 0"
        return tr("%1, %2").arg(caption(m_shown[std::size_t(column.change)].change), moment);
    }
    return {};
}

Qt::ItemFlags TTimingTable::flags(const QModelIndex& index) const
{
    if (!index.isValid() || isGap(index.column()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// ---- TTimingHeader -----------------------------------------------------------

TTimingHeader::TTimingHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(1);
    setHighlightSections(false);
}

int TTimingHeader::lineHeight() const
{
    return fontMetrics().height() + scaled(kHeaderPadding, TZoom::factorOf(this));
}

QSize TTimingHeader::sizeHint() const
{
    // The changes' captions above the moments' numbers.
    return QSize(QHeaderView::sizeHint().width(),
                 2 * lineHeight() + scaled(kHeaderPadding, TZoom::factorOf(this)));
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
    painter->setPen(cursor       ? palette().color(QPalette::HighlightedText)
                    : moment < 0 ? kEarlierInk
                                 : palette().color(QPalette::ButtonText));
    painter->drawText(number, Qt::AlignCenter, QString::number(table->momentOf(logicalIndex)));
}

void TTimingHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    const auto* table = qobject_cast<const TTimingTable*>(model());
    if (!table)
        return;
    // Each change's caption over its moments, with a rule that spans them.
    QPainter painter(viewport());
    const qreal zoom = TZoom::factorOf(this);
    const int inset = scaled(kHeaderPadding, zoom);
    const int rule = lineHeight();
    const auto spans = table->spans();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const TTimingTable::Span& span = spans[i];
        const int left = sectionViewportPosition(span.first);
        const int right = sectionViewportPosition(span.last) + sectionSize(span.last);
        const QRect caption(left + inset, 0, right - left - 2 * inset, rule);
        painter.setPen(i + 1 == spans.size() ? palette().color(QPalette::ButtonText) : kEarlierInk);
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(span.caption, Qt::ElideRight, caption.width()));
        painter.fillRect(QRect(left + inset, rule, right - left - 2 * inset, scaled(1, zoom)),
                         painter.pen().color());
    }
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
    : QTableView(parent), m_header(new TTimingHeader(this))
{
    setHorizontalHeader(m_header);
    setItemDelegate(new TraceDelegate(this));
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
        const int inset = scaled(kHeaderPadding, TZoom::factorOf(this));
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
    // After the table has taken the change: it listens first.
    connect(circuit, &TCircuitModel::changed, this, &TTimingDiagram::followCircuit);
    connect(m_table, &QAbstractItemModel::modelReset, this, [this] {
        sizeColumns();
        followCircuit();
    });
    applyZoom();
    followCircuit();
}

void TTimingDiagram::applyZoom()
{
    const qreal zoom = TZoom::factorOf(this);
    verticalHeader()->setDefaultSectionSize(scaled(kRowHeight, zoom));
    // Wide enough for the axis' title in the corner above it.
    verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(axisTitle()) +
                                      4 * scaled(kHeaderPadding, zoom));
    sizeColumns();
    m_header->updateGeometry();
    updateGeometries();
    viewport()->update();
}

void TTimingDiagram::sizeColumns()
{
    if (!m_table)
        return;
    const qreal zoom = TZoom::factorOf(this);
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
