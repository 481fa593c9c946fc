// SPDX-License-Identifier: MIT
// The timing diagram of a circuit in step mode: one trace per net over the
// moments of the latest change, time running to the right in gate delays,
// and a cursor at the moment the circuit window shows, which the student
// clicks or drags (or moves with the arrow keys) to show another moment.
// A level that the change undoes again before it settles (a glitch) lies on
// a hatched ground. The last few changes can stand side by side, earlier
// ones to the left.
//
// It is a table underneath (TTimingTable: net x moment -> level), so that a
// screen reader reads it as one, cell by cell, with the nets and moments as
// headers; the view draws each row's cells as pieces of a trace.
#pragma once

#include "circuitmodel.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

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
    // The nets inside the full adders, besides the drawn ones.
    bool showsInside() const { return m_showInside; }
    void setShowInside(bool show);
    // The earlier changes the circuit model keeps, beside the latest.
    bool showsEarlier() const { return m_showEarlier; }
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
    // The changes shown, each with its first and last column.
    struct Span {
        int first;
        int last;
        QString caption;
    };
    std::vector<Span> spans() const;

    // What the switches did in a change ("B₀ 0→1"), for its caption.
    QString caption(const TCircuitChange& change) const;

private:
    struct Shown {
        TCircuitChange change;
        // Per net, bit t set where moment t is a glitch.
        std::vector<std::uint64_t> glitches;
    };
    struct Column {
        int change; // index into m_shown; -1 between changes
        int moment;
    };

    void circuitChanged();
    void rebuild();
    Shown shown(const TCircuitChange& change) const;
    bool levelBefore(const TCircuitChange& change, int net) const;
    QString levelText(bool level) const;

    TCircuitModel* m_circuit;
    bool m_showInside = false;
    bool m_showEarlier = false;
    std::vector<int> m_rows;
    std::vector<Shown> m_shown;
    std::vector<Column> m_columns;
    int m_changeCount = -1;
    int m_moment = 0;
};

// The time axis: the moments' numbers, and above them what each change was.
class TTimingHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit TTimingHeader(QWidget* parent = nullptr);
    QSize sizeHint() const override;

Q_SIGNALS:
    // A moment clicked or dragged to on the axis.
    void columnPicked(int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int lineHeight() const;
};

class TTimingDiagram : public QTableView
{
    Q_OBJECT

public:
    explicit TTimingDiagram(QWidget* parent = nullptr);

    void setCircuit(TCircuitModel* circuit);
    TTimingTable* table() const { return m_table; }
    // Sizes rows, columns and lines for the window's zoom.
    void applyZoom();

    // The time axis' title, in the corner left of the moments' numbers.
    static QString axisTitle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void pickColumn(int column);
    void followCircuit();
    void sizeColumns();

    TTimingTable* m_table = nullptr;
    TTimingHeader* m_header;
    QWidget* m_corner = nullptr;
    int m_row = 0; // the row the keyboard was last in
    bool m_following = false;
};
