// SPDX-License-Identifier: MIT
// The timing diagram's data: a table of net x moment -> level over the
// moments of the changes step mode keeps, with the nets as rows (inputs
// first, then each gate's output in the order the signal passes) and the
// moments as columns. A view draws each row's cells as pieces of a trace; a
// screen reader reads the same table cell by cell, with the nets and moments
// as headers.
#pragma once

#include "model/circuitmodel.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

class TTimingTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        LevelRole = Qt::UserRole, // bool: the net's level at the moment
        EdgeRole,                 // bool: the level changed at this moment
        GlitchRole,               // bool: a level the change undoes later
        CursorRole,               // bool: the moment the circuit shows
        LatestRole,               // bool: a moment of the latest change
    };

    explicit TTimingTable(TCircuitModel* circuit, QObject* parent = nullptr);

    TCircuitModel* circuit() const { return m_circuit; }
    // Takes the circuit's latest change: rebuilds the table (a reset) for a
    // new change, or moves the cursor's column. Its view calls it on every
    // change of the circuit, before it reads the table. True after a reset.
    bool refreshFromCircuit();
    // The nets inside the full adders, besides the drawn ones.
    bool showsInside() const { return m_showInside; }
    void setShowInside(bool show);
    // The earlier changes the circuit model keeps, beside the latest.
    void setShowEarlier(bool show);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The net a row shows.
    int netOf(int row) const { return m_rows[std::size_t(row)]; }
    // The column of a moment of the latest change, and the moment of a
    // column (-1 for a column of an earlier change or between changes).
    int columnOf(int moment) const;
    int momentAt(int column) const;
    // The moment of a column of any change shown; -1 between changes.
    int momentOf(int column) const;
    // A narrow empty column between two changes.
    bool isGap(int column) const;
    // The changes shown, each with its first and last column, what the
    // switches did, and the names of the switches alone (none where no
    // switch changed), a caption short enough for a narrow change.
    struct Span {
        int first;
        int last;
        QString caption;
        QString switches;
    };
    std::vector<Span> spans() const;

    // What the switches did in a change ("B₀ 0→1"), for its caption.
    QString caption(const TCircuitChange& change) const;

private:
    struct ShownChange {
        TCircuitChange change;
        // Per net, bit t set where moment t is a glitch.
        std::vector<std::uint64_t> glitches;
    };
    struct Column {
        int change; // index into m_shown; -1 between changes
        int moment;
    };

    void rebuild();
    ShownChange withGlitches(const TCircuitChange& change) const;
    // The inputs a change flipped, by their indices.
    std::vector<std::size_t> flipped(const TCircuitChange& change) const;
    bool levelBefore(const TCircuitChange& change, int net) const;
    QString levelText(bool level) const;

    TCircuitModel* m_circuit;
    bool m_showInside = false;
    bool m_showEarlier = false;
    std::vector<int> m_rows;
    std::vector<ShownChange> m_shown;
    std::vector<Column> m_columns;
    int m_changeCount = -1;
    int m_moment = 0;
};
