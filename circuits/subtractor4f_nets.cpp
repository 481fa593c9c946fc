// SPDX-License-Identifier: MIT
// The 4-bit subtractor's wiring as nets, for the probes: which signal every
// wire and dot of the window description carries, by the nets of its circuit
// (logic/circuits.h).
#include "circuits/subtractor4f.h"

#include "logic/circuits.h"

namespace subtractor4f {

namespace {

using namespace logic::four_bit;

const TNetWire Wires[] = {
    // the supply: rail, bottom line, the switches' left contacts and the carry input of bit 0
    {"shRail", Vs},
    {"shSupply", Vs},
    {"shCinDrop", Vs},
    {"shCin", Vs},
    {"shA8Rail", Vs},
    {"shB8Rail", Vs},
    {"shA4Rail", Vs},
    {"shB4Rail", Vs},
    {"shA2Rail", Vs},
    {"shB2Rail", Vs},
    {"shA1Rail", Vs},
    {"shB1Rail", Vs},
    {"shRailDotB8", Vs},
    {"shRailDotA4", Vs},
    {"shRailDotB4", Vs},
    {"shRailDotA2", Vs},
    {"shRailDotB2", Vs},
    {"shRailDotA1", Vs},
    {"shRailDotB1", Vs},
    {"shCinDot", Vs},
    {"shContactA8a", Vs},
    {"shContactB8a", Vs},
    {"shContactA4a", Vs},
    {"shContactB4a", Vs},
    {"shContactA2a", Vs},
    {"shContactB2a", Vs},
    {"shContactA1a", Vs},
    {"shContactB1a", Vs},
    // A: switch contact to LED, FA input
    {"shA1ToLed", A0 + 0},
    {"shA1FromLed", A0 + 0},
    {"shA1Drop", A0 + 0},
    {"shA1ToFA", A0 + 0},
    {"shContactA1b", A0 + 0},
    {"shA2ToLed", A0 + 1},
    {"shA2FromLed", A0 + 1},
    {"shA2Drop", A0 + 1},
    {"shA2ToFA", A0 + 1},
    {"shContactA2b", A0 + 1},
    {"shA4ToLed", A0 + 2},
    {"shA4FromLed", A0 + 2},
    {"shA4Drop", A0 + 2},
    {"shA4ToFA", A0 + 2},
    {"shContactA4b", A0 + 2},
    {"shA8ToLed", A0 + 3},
    {"shA8FromLed", A0 + 3},
    {"shA8Drop", A0 + 3},
    {"shA8ToFA", A0 + 3},
    {"shContactA8b", A0 + 3},
    // B: switch contact to LED and inverter
    {"shB1ToLed", B0 + 0},
    {"shB1ToInverter", B0 + 0},
    {"shContactB1b", B0 + 0},
    {"shB2ToLed", B0 + 1},
    {"shB2ToInverter", B0 + 1},
    {"shContactB2b", B0 + 1},
    {"shB4ToLed", B0 + 2},
    {"shB4ToInverter", B0 + 2},
    {"shContactB4b", B0 + 2},
    {"shB8ToLed", B0 + 3},
    {"shB8ToInverter", B0 + 3},
    {"shContactB8b", B0 + 3},
    // B inverted: inverter to FA input
    {"shB1ToFA", Operand0 + 0},
    {"shB2ToFA", Operand0 + 1},
    {"shB4ToFA", Operand0 + 2},
    {"shB8ToFA", Operand0 + 3},
    // sums: FA to LED and label
    {"shS1ToLed", S0 + 0},
    {"shS1ToLabel", S0 + 0},
    {"shS2ToLed", S0 + 1},
    {"shS2ToLabel", S0 + 1},
    {"shS4ToLed", S0 + 2},
    {"shS4ToLabel", S0 + 2},
    {"shS8ToLed", S0 + 3},
    {"shS8ToLabel", S0 + 3},
    // carries: FA output up into the next FA
    {"shC1Out", CarryInto(1)},
    {"shC1Riser", CarryInto(1)},
    {"shC1Across", CarryInto(1)},
    {"shC1Climb", CarryInto(1)},
    {"shC1ToFA", CarryInto(1)},
    {"shC2Out", CarryInto(2)},
    {"shC2Riser", CarryInto(2)},
    {"shC2Across", CarryInto(2)},
    {"shC2Climb", CarryInto(2)},
    {"shC2ToFA", CarryInto(2)},
    {"shC4Out", CarryInto(3)},
    {"shC4Riser", CarryInto(3)},
    {"shC4Across", CarryInto(3)},
    {"shC4Climb", CarryInto(3)},
    {"shC4ToFA", CarryInto(3)},
    // the last carry to LED Cout and its label
    {"shC8Out", Cout},
    {"shC8Riser", Cout},
    {"shC8ToLed", Cout},
    {"shCoutToLabel", Cout},
};

} // namespace

const TNetTable NetTable = {logic::Subtractor4Circuit.Nets, Wires};

} // namespace subtractor4f
