// SPDX-License-Identifier: MIT
// The board operations: an LED lit or dark, a switch drawn open or closed.
// A switch is three moving parts, its click area, its lever (the long bar
// that touches the two contacts when closed) and its handle (the short bar on
// the lever's far side); a window's switch table says where each switch's
// parts stand open and which way they travel to close. The operations keep
// no state: the windows hold what each LED and switch should show.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

class TClickArea;
class TShape;

// One switch: its click area's name without the "im" prefix (for the reader
// of a table, and checked against the window's switches), the open positions
// of its three parts on the axis of travel, and the direction in which it
// travels when it closes (exactly one step is non-zero). A window's table
// holds its switches in the order of its switch array.
struct TSwitchData {
    std::string_view Name;
    int HomeClickArea;
    int HomeLever;
    int HomeHandle;
    int StepX;
    int StepY;
};

// The three moving parts of a switch.
struct TSwitch {
    TClickArea* ClickArea = nullptr;
    TShape* Lever = nullptr;
    TShape* Handle = nullptr;
};

// A window's arrays reference controls the window owns; they own nothing.
template <std::size_t N> using TSwitches = std::array<TSwitch, N>;
template <std::size_t N> using TLeds = std::array<TShape*, N>;
template <std::size_t N> using TStatus = std::array<bool, N>;

// Lit: solid brush; dark: the LED's own colour as a diagonal-cross hatch.
void SetLed(TShape* Led, bool On);
// SetLed for every LED, index 0 first; Status has at least as many entries.
void SetLeds(std::span<TShape* const> Leds, std::span<const bool> Status);
// Puts the parts of switch Index at its open position from row Index of the
// table, then, when On, 10 px further along its direction of travel.
void SetSwitch(std::span<const TSwitchData> SwitchTable, std::size_t Index, const TSwitch& Parts,
               bool On);
