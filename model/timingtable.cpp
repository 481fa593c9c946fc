// SPDX-License-Identifier: MIT
// The timing table: its rows and columns rebuilt when the circuit model
// keeps a new change, its cells read from the moments of the changes shown.
#include "model/timingtable.h"

#include "logic/glitches.h"
#include "model/netnames.h"

#include <algorithm>

TTimingTable::TTimingTable(TCircuitModel* circuit, QObject* parent)
    : QAbstractTableModel(parent), m_circuit(circuit)
{
    rebuild();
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

bool TTimingTable::refreshFromCircuit()
{
    if (m_circuit->changeCount() != m_changeCount) {
        beginResetModel();
        rebuild();
        endResetModel();
        return true;
    }
    // Only the cursor moved.
    const int moment = m_circuit->moment();
    if (moment == m_moment)
        return false;
    const int before = columnOf(m_moment);
    const int now = columnOf(moment);
    m_moment = moment;
    if (before < 0 || now < 0 || m_rows.empty())
        return false;
    const int last = int(m_rows.size()) - 1;
    Q_EMIT dataChanged(index(0, before), index(last, before), {CursorRole});
    Q_EMIT dataChanged(index(0, now), index(last, now), {CursorRole});
    Q_EMIT headerDataChanged(Qt::Horizontal, std::min(before, now), std::max(before, now));
    return false;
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
            m_shown.push_back(withGlitches(change));
    }
    if (!m_circuit->change().moments.empty())
        m_shown.push_back(withGlitches(m_circuit->change()));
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

TTimingTable::ShownChange TTimingTable::withGlitches(const TCircuitChange& change) const
{
    return {change, logic::Glitches(m_circuit->netlist(), change.before, change.moments)};
}

bool TTimingTable::levelBefore(const TCircuitChange& change, int net) const
{
    return logic::LevelBefore(m_circuit->netlist(), change.before, change.moments.front(), net);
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
    for (const ShownChange& s : m_shown) {
        const int last = first + s.change.delays();
        QStringList switches;
        for (std::size_t k : flipped(s.change))
            switches << NetName(
                m_circuit->netlist().Nets[std::size_t(m_circuit->netlist().Inputs[k])]);
        spans.push_back({first, last, caption(s.change), switches.join(QStringLiteral(", "))});
        first = last + 2; // past the gap
    }
    return spans;
}

std::vector<std::size_t> TTimingTable::flipped(const TCircuitChange& change) const
{
    std::vector<std::size_t> inputs;
    for (std::size_t k = 0; k < m_circuit->netlist().Inputs.size(); ++k) {
        if (((change.before ^ change.after) >> k) & 1U)
            inputs.push_back(k);
    }
    return inputs;
}

QString TTimingTable::caption(const TCircuitChange& change) const
{
    const logic::Netlist& netlist = m_circuit->netlist();
    QStringList flips;
    for (std::size_t k : flipped(change)) {
        const bool before = (change.before >> k) & 1U;
        //: A switch's change in the timing diagram: %1 is the input (A₀, B, M),
        //: %2 and %3 its level before and after (0 or 1)
        flips << tr("%1 %2→%3")
                     .arg(NetName(netlist.Nets[std::size_t(netlist.Inputs[k])]))
                     .arg(int(before))
                     .arg(int(!before));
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
    const ShownChange& s = m_shown[std::size_t(column.change)];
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
