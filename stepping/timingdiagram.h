// SPDX-License-Identifier: MIT
// The timing diagram of a circuit in step mode: one trace per net over the
// moments of the latest change, time running to the right in gate delays,
// and a cursor at the moment the circuit window shows, which the student
// clicks or drags (or moves with the arrow keys) to show another moment.
// A level that the change undoes again before it settles (a glitch) lies on
// a hatched ground. The last few changes can stand side by side, earlier
// ones to the left.
//
// It is a table underneath (TTimingTable, model/timingtable.h: net x moment
// -> level), so that a screen reader reads it as one, cell by cell, with the
// nets and moments as headers; the view draws each row's cells as pieces of
// a trace, and the header the time axis.
#pragma once

#include <QHeaderView>
#include <QTableView>

#include <vector>

class TCircuitModel;
class TTimingTable;
class TTraceDelegate;

// The time axis: the moments' numbers, and above them what each change was.
class TTimingHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit TTimingHeader(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The factor its lines and padding are scaled by: the window's zoom.
    void setZoom(qreal zoom) { m_zoom = zoom; }

    // Each change's caption as shown, in the header's viewport: where, what
    // it says there (empty where nothing readable fits), what the switches
    // did, in full, for its tooltip, and the rule over the change's moments.
    struct Caption {
        QRect rect;
        QString shown;
        QString full;
        QRect rule;
        bool latest;
    };
    std::vector<Caption> captions() const;

Q_SIGNALS:
    // A moment clicked or dragged to on the axis.
    void columnPicked(int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    int lineHeight() const;

    qreal m_zoom = 1.0;
};

class TTimingDiagram : public QTableView
{
    Q_OBJECT

public:
    explicit TTimingDiagram(QWidget* parent = nullptr);

    void setCircuit(TCircuitModel* circuit);
    TTimingTable* table() const { return m_table; }
    // Sizes rows, columns and lines for the window's zoom; runs whenever it
    // changes.
    void applyZoom();

    // The height at 100 % that shows `rows` rows whole, with the time axis
    // and room for a scroll bar along it.
    int layoutHeightFor(int rows) const;

    // The time axis' title, in the corner left of the moments' numbers.
    static QString axisTitle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void pickColumn(int column);
    // The table, then the cursor, after a change of the circuit.
    void showChange();
    // Puts the keyboard's current cell at the moment the circuit shows.
    void followCircuit();
    void sizeColumns();

    TTimingTable* m_table = nullptr;
    TTimingHeader* m_header;
    TTraceDelegate* m_traces;
    qreal m_zoom = 1.0; // the window's, as applyZoom last found it
    QWidget* m_corner = nullptr;
    int m_row = 0; // the row the keyboard was last in
    bool m_following = false;
};
