// SPDX-License-Identifier: MIT
// The unit shared by the circuit windows: the gate networks and the constant
// tables used to show values (gates.h), and the operations that light LEDs
// and draw switches open or closed.
#pragma once

#include "gates.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

class QLabel;
class QString;
class QWidget;
class TCircuitModel;
class TShape;

// ---- Reading the 4-bit windows' bits as numbers -----------------------------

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

// One click on switch Index: opens it if closed, closes it if open. The
// window's switches, LEDs and tables follow the circuit's change.
void OperateSwitch(TCircuitModel& Circuit, int Index);
