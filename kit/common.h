// SPDX-License-Identifier: MIT
// The unit shared by the circuit windows: the gate networks as pure Boolean
// functions, the constant tables used to show values, and the operations that
// light LEDs and draw switches open or closed.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

class QLabel;
class QString;
class QWidget;
class TShape;

// ---- Gate logic -------------------------------------------------------------
// Inputs by value, outputs by reference in the order of the drawn network.

// An XOR gate and an AND gate on the same two inputs.
void HalfAdder(bool A, bool B, bool& S, bool& C);
// Two half adders and an OR gate; the intermediate signals are returned too.
void FullAdder(bool A, bool B, bool Cin, bool& S1, bool& C1, bool& S2, bool& C2, bool& S,
               bool& Cout);
// D = A xor B; C, the borrow, = (not A) and B.
void HalfSubtractor(bool A, bool B, bool& D, bool& C);
// C is the borrow coming in; Cout the borrow going out.
void FullSubtractor(bool A, bool B, bool C, bool& C1, bool& C2, bool& C3, bool& D, bool& Cout);

// Four bits, most significant first (index 0 is bit 3).
using TBits4 = std::array<bool, 4>;
// One's complement plus binary 1, rippled bit by bit; the final carry is dropped.
TBits4 TwosComplement(const TBits4& Bits);

inline constexpr std::array<int, 2> BoolToInt = {0, 1};
// The subscript digits U+2080..U+2089, UTF-8 encoded, for captions such as S₃.
inline constexpr std::array<const char*, 10> Subscripts = {"\u2080", "\u2081", "\u2082", "\u2083",
                                                           "\u2084", "\u2085", "\u2086", "\u2087",
                                                           "\u2088", "\u2089"};

// ---- Reading the 4-bit windows' bits as numbers -----------------------------

// The value of bits held least significant first (bit k weighs 2^k).
int BitsValue(std::span<const bool> Bits);
// A bit cell of a result table: a space and the digit, " 0" or " 1".
QString BitCell(bool Bit);
// A decimal cell of a result table: the value right-aligned in four characters.
QString DecimalCell(int Value);
// Captions of a row of bit labels, least significant first: the letter and
// the bit number as a subscript digit (A₀, A₁, ...).
void SetBitCaptions(std::span<QLabel* const> Labels, const QString& Letter);

// ---- Board state ------------------------------------------------------------

// One switch: its click area's name without the "im" prefix, the home
// coordinates of its three parts on the axis of travel, and the direction in
// which it travels when it closes (exactly one step is non-zero).
struct TSwitchData {
    std::string_view Name;
    int HomeImage;
    int HomeBar1;
    int HomeBar2;
    int StepX;
    int StepY;
};

// The three moving parts of a switch: the click area, the lever that touches
// the contacts, and the handle on the lever's far side.
struct TSwitch {
    QWidget* Image = nullptr;
    TShape* Bar1 = nullptr;
    TShape* Bar2 = nullptr;
};

// A window's arrays reference controls the window owns; they own nothing.
template <std::size_t N> using TSwitches = std::array<TSwitch, N>;
template <std::size_t N> using TLeds = std::array<TShape*, N>;
template <std::size_t N> using TStatus = std::array<bool, N>;

// Lit: solid brush; dark: the LED's own colour as a diagonal-cross hatch.
void SetLed(TShape* Led, bool On);
// SetLed for every LED, index 0 first; Status has at least as many entries.
void SetLeds(std::span<TShape* const> Leds, std::span<const bool> Status);
// Puts the switch at its home position from the table row named after Image,
// then, when On, 10 px further along its direction of travel.
void SetSwitch(std::span<const TSwitchData> SwitchTable, QWidget* Image, QWidget* Bar1,
               QWidget* Bar2, bool On);
// SetSwitch for every switch, index 0 first; States has at least as many entries.
void SetSwitches(std::span<const TSwitchData> SwitchTable, std::span<const TSwitch> Switches,
                 std::span<const bool> States);
