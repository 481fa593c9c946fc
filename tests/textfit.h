// SPDX-License-Identifier: MIT
// For the tests: does every text a user reads in a window stand wholly inside
// its box? Labels, buttons and check boxes must hold their text, text boxes
// without a scroll bar their whole document, and table cells their text. The answer is
// the list of texts that are cut off (empty when all fit), so that a failure
// names them.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>

namespace textfit {

inline QString where(const QWidget* w)
{
    return w->window()->objectName() + QLatin1Char('.') + w->objectName();
}

// Where a label's text is drawn: the rectangle its lines take, placed as the
// label places them.
inline QRectF labelTextRect(const QLabel* label)
{
    const QFontMetricsF metrics(label->font());
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    return metrics.boundingRect(QRectF(label->contentsRect()), flags, label->text());
}

// The ink of a one-line text drawn at `left` (its start) on a line box of
// `box`, centred in it as labels and buttons centre their line.
inline QRectF inkRect(const QFontMetricsF& metrics, const QString& text, qreal left,
                      const QRectF& box)
{
    const qreal baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    return metrics.tightBoundingRect(text).translated(left, baseline);
}

// What is cut off is ink outside the box: the blank a glyph's advance leaves
// after it may fall outside.
inline bool inkFits(const QRectF& ink, const QRectF& box)
{
    return ink.left() >= box.left() - 0.5 && ink.right() <= box.right() + 0.5 &&
           ink.top() >= box.top() - 0.5 && ink.bottom() <= box.bottom() + 0.5;
}

inline void checkLabel(const QLabel* label, QStringList& cut)
{
    if (label->text().isEmpty())
        return;
    const QRectF box(label->contentsRect());
    const QFontMetricsF metrics(label->font());
    bool fits;
    QRectF needed;
    if (label->wordWrap() || label->text().contains(QLatin1Char('\n'))) {
        needed = labelTextRect(label);
        fits = needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5;
    } else {
        const QRectF line = labelTextRect(label);
        needed = inkRect(metrics, label->text(), line.left(), box);
        // A label clips at its own edges: ink may use a margin it leaves
        // around its text (a T reaching left of its advance).
        fits = inkFits(needed, QRectF(label->rect()));
    }
    if (!fits)
        cut << QStringLiteral("%1 \"%2\" needs %3 x %4 at (%5, %6) in %7 x %8")
                   .arg(where(label), label->text())
                   .arg(needed.width())
                   .arg(needed.height())
                   .arg(needed.left())
                   .arg(needed.top())
                   .arg(box.width())
                   .arg(box.height());
}

inline void checkButton(const QAbstractButton* button, QStringList& cut)
{
    if (button->text().isEmpty())
        return;
    const QFontMetricsF metrics(button->font());
    // The bevel takes the style's frame width on each side; the text may use the rest.
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const QRectF room = QRectF(button->rect()).adjusted(frame + 2, frame, -frame - 2, -frame);
    const qreal advance = metrics.horizontalAdvance(button->text());
    const QRectF ink = inkRect(metrics, button->text(), room.center().x() - advance / 2, room);
    if (!inkFits(ink, room))
        cut << QStringLiteral("%1 \"%2\" needs %3 px in %4")
                   .arg(where(button), button->text())
                   .arg(ink.width())
                   .arg(room.width());
}

// A check box draws its text from where the style puts its label, after the
// tick, to its right edge.
inline void checkCheckBox(const QCheckBox* box, QStringList& cut)
{
    if (box->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRectF contents(box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box));
    const QFontMetricsF metrics(box->font());
    const QRectF ink = inkRect(metrics, box->text(), contents.left(), contents);
    if (!inkFits(ink, QRectF(box->rect())))
        cut << QStringLiteral("%1 \"%2\" needs %3 px from %4 in %5")
                   .arg(where(box), box->text())
                   .arg(ink.right())
                   .arg(contents.left())
                   .arg(box->width());
}

inline void checkTextBox(const QPlainTextEdit* memo, QStringList& cut)
{
    // A box that scrolls shows everything on demand; one that cannot must show
    // its last line whole.
    if (memo->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        return;
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    const int bottom = memo->cursorRect(end).bottom();
    if (bottom >= memo->viewport()->height())
        cut << QStringLiteral("%1: last line ends at %2, below the box's %3 px")
                   .arg(where(memo))
                   .arg(bottom)
                   .arg(memo->viewport()->height());
    if (memo->horizontalScrollBar()->maximum() > 0)
        cut << QStringLiteral("%1: lines wider than the box").arg(where(memo));
}

inline void checkTable(const QTableWidget* table, QStringList& cut)
{
    const QFontMetricsF metrics(table->font());
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int col = 0; col < table->columnCount(); ++col) {
            const QTableWidgetItem* item = table->item(row, col);
            if (!item || item->text().isEmpty())
                continue;
            // Cells draw their text 2 px from the left edge.
            const qreal width = metrics.horizontalAdvance(item->text()) + 2;
            if (width > table->columnWidth(col) + 0.5 || metrics.height() > table->rowHeight(row))
                cut << QStringLiteral("%1 cell (%2, %3) \"%4\" needs %5 px in %6")
                           .arg(where(table))
                           .arg(col)
                           .arg(row)
                           .arg(item->text())
                           .arg(width)
                           .arg(table->columnWidth(col));
        }
    }
    const QHeaderView* columns = table->horizontalHeader();
    const QHeaderView* rows = table->verticalHeader();
    if (columns->length() > table->viewport()->width() ||
        rows->length() > table->viewport()->height())
        cut << QStringLiteral("%1: %2 x %3 of cells in a %4 x %5 view")
                   .arg(where(table))
                   .arg(columns->length())
                   .arg(rows->length())
                   .arg(table->viewport()->width())
                   .arg(table->viewport()->height());
}

// The texts of `window` that are cut off or hidden, each described.
inline QStringList CutOffTexts(const QWidget* window)
{
    QStringList cut;
    const auto widgets = window->findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        if (w->isHidden() || w->window() != window)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            checkLabel(label, cut);
        else if (const auto* box = qobject_cast<const QCheckBox*>(w))
            checkCheckBox(box, cut);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            checkButton(button, cut);
        else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w))
            checkTextBox(memo, cut);
        else if (const auto* table = qobject_cast<const QTableWidget*>(w))
            checkTable(table, cut);
    }
    return cut;
}

} // namespace textfit
