// SPDX-License-Identifier: MIT
#include "stringgrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Paints the fixed heading cells in the button colour, like a sheet's margins.
class FixedCellDelegate : public QStyledItemDelegate
{
public:
    explicit FixedCellDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (m_grid->isFixed(index.column(), index.row()))
            painter->fillRect(option.rect, option.palette.button());
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    TStringGrid* m_grid;
};

QString joinSizes(const QHeaderView* header)
{
    QStringList sizes;
    for (int i = 0; i < header->count(); ++i)
        sizes << QString::number(header->sectionSize(i));
    return sizes.join(QLatin1Char(','));
}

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
    setItemDelegate(new FixedCellDelegate(this));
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
    viewport()->update();
}

void TStringGrid::setFixedCols(int cols)
{
    m_fixedCols = cols;
    viewport()->update();
}

QString TStringGrid::cell(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void TStringGrid::setCell(int col, int row, const QString& text)
{
    if (QTableWidgetItem* it = item(row, col)) {
        it->setText(text);
        return;
    }
    setItem(row, col, new QTableWidgetItem(text));
}
