// SPDX-License-Identifier: MIT
// Formatting result cells and bit captions.
#include "circuitwindow/resultcells.h"

#include "logic/bits.h"

#include <QLabel>
#include <QString>

// Turns values into fixed-width text and numbers label rows by position, keeping no state between
// calls.
QString BitCell(bool Bit)
{
    return Bit ? QStringLiteral(" 1") : QStringLiteral(" 0");
}

QString DecimalCell(int Value)
{
    // Pads but never cuts: -7 becomes "  -7", while a five-character value stays whole and widens
    // its cell.
    return QString::number(Value).rightJustified(4, QLatin1Char(' '));
}

void SetBitCaptions(std::span<QLabel* const> Labels, const QString& Letter)
{
    // The position also indexes Subscripts, so a row may have no more labels than that table has
    // entries.
    for (std::size_t bit = 0; bit < Labels.size(); ++bit)
        Labels[bit]->setText(Letter + QString::fromUtf8(Subscripts[bit]));
}
