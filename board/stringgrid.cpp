// SPDX-License-Identifier: MIT
// The text grid: cells, fixed headings, and columns and rows sized to the frame.
#include "board/stringgrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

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
        if (m_grid->isFixed(index.column(), index.row()))
            painter->fillRect(option.rect, option.palette.button());
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        const int margin = qRound(kTextMargin * m_grid->zoom());
        painter->drawText(option.rect.adjusted(margin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    static constexpr int kTextMargin = 2;
    TStringGrid* m_grid;
};

QString joinSizes(const QList<int>& sizes)
{
    QStringList texts;
    for (int size : sizes)
        texts << QString::number(size);
    return texts.join(QLatin1Char(','));
}

QList<int> parseSizes(const QString& list)
{
    QList<int> sizes;
    for (const QString& size : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        sizes << size.trimmed().toInt();
    return sizes;
}

// Lays sections out in `room` pixels in proportion to their designed sizes,
// each boundary rounded on its own: together they fill the room exactly.
void shareOut(QHeaderView* header, const QList<int>& designed, int room)
{
    const qsizetype count = std::min<qsizetype>(designed.size(), header->count());
    int total = 0;
    for (qsizetype i = 0; i < count; ++i)
        total += designed[i];
    if (total <= 0 || room <= 0)
        return;
    int edge = 0;
    int sum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        sum += designed[i];
        const int next = int((qint64(sum) * room * 2 + total) / (2 * total));
        header->resizeSection(int(i), next - edge);
        edge = next;
    }
}

} // namespace

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent), TZoomable(this)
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
    setItemDelegate(new CellDelegate(this));
}

QString TStringGrid::columnWidths() const
{
    return joinSizes(m_columnWidths);
}

void TStringGrid::setColumnWidths(const QString& widths)
{
    m_columnWidths = parseSizes(widths);
    layOutSections();
}

QString TStringGrid::rowHeights() const
{
    return joinSizes(m_rowHeights);
}

void TStringGrid::setRowHeights(const QString& heights)
{
    m_rowHeights = parseSizes(heights);
    layOutSections();
}

void TStringGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    layOutSections();
}

void TStringGrid::layOutSections()
{
    // The frame keeps its width at every zoom; the cells share what is inside it.
    const QSize room = contentsRect().size();
    shareOut(horizontalHeader(), m_columnWidths, room.width());
    shareOut(verticalHeader(), m_rowHeights, room.height());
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
