// SPDX-License-Identifier: MIT
// A table of text cells addressed as (column, row), with fixed heading rows
// and columns drawn in the button colour. The user can neither edit, select nor
// focus it: it only shows what the window writes. Column widths and row
// heights come from the window description as comma-separated pixel lists;
// at any size of the table (any zoom) its columns and rows share its frame in
// those proportions, each edge rounded on its own, so they fill the frame and
// rows designed equal stay equal to within a pixel.
#pragma once

#include "layout/zoomable.h"

#include <QTableWidget>

class TStringGrid : public QTableWidget, public TZoomable
{
    Q_OBJECT
    Q_PROPERTY(QString columnWidths READ columnWidths WRITE setColumnWidths)
    Q_PROPERTY(QString rowHeights READ rowHeights WRITE setRowHeights)
    Q_PROPERTY(int fixedRows READ fixedRows WRITE setFixedRows)
    Q_PROPERTY(int fixedCols READ fixedCols WRITE setFixedCols)

public:
    explicit TStringGrid(QWidget* parent = nullptr);

    QString columnWidths() const;
    void setColumnWidths(const QString& widths);
    QString rowHeights() const;
    void setRowHeights(const QString& heights);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    // The text of a cell; empty where nothing was ever written.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    bool isFixed(int col, int row) const { return row < m_fixedRows || col < m_fixedCols; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shares the frame among the columns and rows.
    void layOutSections();

    QList<int> m_columnWidths;
    QList<int> m_rowHeights;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
};
