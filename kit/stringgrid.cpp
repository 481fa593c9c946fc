// SPDX-License-Identifier: MIT
#include "stringgrid.h"

#include "zoom.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Draws a cell as a sheet of text cells does: fixed heading cells in the
// button colour, the text 2 px from the left edge, never elided, so texts sized
// to their columns show whole.
class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // Fixed cells get their background before the text is drawn over it; other cells keep what
        // the view has already painted.
        if (m_grid->isFixed(index.column(), index.row()))
            painter->fillRect(option.rect, option.palette.button());
        // The view hands the same painter to one cell after another, so the font and pen set here
        // must not leak into the next.
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        // The margin follows the zoom: 2 px at 100 %, 3 px at 150 %.
        const int margin = qRound(kTextMargin * TZoom::factorOf(m_grid));
        painter->drawText(option.rect.adjusted(margin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    static constexpr int kTextMargin = 2;
    TStringGrid* m_grid;
};

QString joinSizes(const QHeaderView* header)
{
    QStringList sizes;
    for (int i = 0; i < header->count(); ++i)
        sizes << QString::number(header->sectionSize(i));
    return sizes.join(QLatin1Char(','));
}

// Sizes go to sections by position, so the rows or columns must exist before this runs: entries
// beyond the count are dropped, and sections without an entry keep their size. Empty entries are
// skipped without holding a place, so "10,,20" sizes sections 0 and 1. Text that is not a number
// becomes 0, which collapses the section.
void applySizes(QHeaderView* header, const QString& list)
{
    const QStringList sizes = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int i = 0; i < sizes.size() && i < header->count(); ++i)
        header->resizeSection(i, sizes[i].trimmed().toInt());
}

} // namespace

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        // The narrow columns are below Qt's default minimum section size.
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    // The view does not take ownership of a delegate; the grid passed as its parent deletes it.
    setItemDelegate(new CellDelegate(this));
}

QString TStringGrid::columnWidths() const
{
    return joinSizes(horizontalHeader());
}

void TStringGrid::setColumnWidths(const QString& widths)
{
    applySizes(horizontalHeader(), widths);
}

QString TStringGrid::rowHeights() const
{
    return joinSizes(verticalHeader());
}

void TStringGrid::setRowHeights(const QString& heights)
{
    applySizes(verticalHeader(), heights);
}

void TStringGrid::setFixedRows(int rows)
{
    m_fixedRows = rows;
    // Cells are painted on the viewport, so that is the widget to repaint.
    viewport()->update();
}

void TStringGrid::setFixedCols(int cols)
{
    m_fixedCols = cols;
    viewport()->update();
}

QString TStringGrid::cell(int col, int row) const
{
    // Qt takes the row first, this class the column first; a cell never filled has no item and
    // reads as empty.
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void TStringGrid::setCell(int col, int row, const QString& text)
{
    if (QTableWidgetItem* it = item(row, col)) {
        it->setText(text);
        return;
    }
    // The table takes ownership of the new item.
    setItem(row, col, new QTableWidgetItem(text));
}

void TStringGrid::clearCells()
{
    // Starting past the fixed rows and columns keeps the headings: a 3 by 3 grid with one of each
    // clears four cells.
    for (int row = m_fixedRows; row < rowCount(); ++row)
        for (int col = m_fixedCols; col < columnCount(); ++col)
            setCell(col, row, QString());
}
