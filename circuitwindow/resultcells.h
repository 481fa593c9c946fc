// SPDX-License-Identifier: MIT
// The texts of the 4-bit windows' result tables and bit captions: bits and
// decimal values as the tables show them, and captions with subscript digits.
#pragma once

#include <span>

class QLabel;
class QString;

// A bit cell of a result table: a space and the digit, " 0" or " 1".
QString BitCell(bool Bit);
// A decimal cell of a result table: the value right-aligned in four characters.
QString DecimalCell(int Value);
// Captions of a row of bit labels, least significant first: the letter and
// the bit number as a subscript digit (A₀, A₁, ...).
void SetBitCaptions(std::span<QLabel* const> Labels, const QString& Letter);
