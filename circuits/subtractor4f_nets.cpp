// SPDX-License-Identifier: MIT
// The 4-bit subtractor's wiring as nets, for the probes: which signal every
// wire and dot of the window description carries, and the level of each.
#include "subtractor4f.h"

namespace subtractor4f {

namespace {

// Net indices: the supply, then each kind of signal bit 0 first. CarryInto + k
// is the carry into bit k (1 to 3).
enum Net : int {
    Vs,
    A,
    B = A + 4,
    NotB = B + 4,
    S = NotB + 4,
    CarryInto = S + 4 - 1,
    Cout = CarryInto + 4,
    NetCount
};

const std::array<TNet, NetCount> Nets = {{
    {nullptr, "+Vs"},
    {nullptr, "A₀"},
    {nullptr, "A₁"},
    {nullptr, "A₂"},
    {nullptr, "A₃"},
    {nullptr, "B₀"},
    {nullptr, "B₁"},
    {nullptr, "B₂"},
    {nullptr, "B₃"},
    //: The output of the inverter on a bit of B; %1 is that bit, B with a subscript digit
    {QT_TRANSLATE_NOOP("TProbes", "%1 inverted"), "B₀"},
    {QT_TRANSLATE_NOOP("TProbes", "%1 inverted"), "B₁"},
    {QT_TRANSLATE_NOOP("TProbes", "%1 inverted"), "B₂"},
    {QT_TRANSLATE_NOOP("TProbes", "%1 inverted"), "B₃"},
    {nullptr, "S₀"},
    {nullptr, "S₁"},
    {nullptr, "S₂"},
    {nullptr, "S₃"},
    //: The carry from one full adder into the next;
    //: %1 is the number (1, 2 or 3) of the bit it goes into
    {QT_TRANSLATE_NOOP("TProbes", "Carry into bit %1"), "1"},
    {QT_TRANSLATE_NOOP("TProbes", "Carry into bit %1"), "2"},
    {QT_TRANSLATE_NOOP("TProbes", "Carry into bit %1"), "3"},
    {nullptr, "Cout"},
}};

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
    {"shA1ToLed", A + 0},
    {"shA1FromLed", A + 0},
    {"shA1Drop", A + 0},
    {"shA1ToFA", A + 0},
    {"shContactA1b", A + 0},
    {"shA2ToLed", A + 1},
    {"shA2FromLed", A + 1},
    {"shA2Drop", A + 1},
    {"shA2ToFA", A + 1},
    {"shContactA2b", A + 1},
    {"shA4ToLed", A + 2},
    {"shA4FromLed", A + 2},
    {"shA4Drop", A + 2},
    {"shA4ToFA", A + 2},
    {"shContactA4b", A + 2},
    {"shA8ToLed", A + 3},
    {"shA8FromLed", A + 3},
    {"shA8Drop", A + 3},
    {"shA8ToFA", A + 3},
    {"shContactA8b", A + 3},
    // B: switch contact to LED and inverter
    {"shB1ToLed", B + 0},
    {"shB1ToInverter", B + 0},
    {"shContactB1b", B + 0},
    {"shB2ToLed", B + 1},
    {"shB2ToInverter", B + 1},
    {"shContactB2b", B + 1},
    {"shB4ToLed", B + 2},
    {"shB4ToInverter", B + 2},
    {"shContactB4b", B + 2},
    {"shB8ToLed", B + 3},
    {"shB8ToInverter", B + 3},
    {"shContactB8b", B + 3},
    // B inverted: inverter to FA input
    {"shB1ToFA", NotB + 0},
    {"shB2ToFA", NotB + 1},
    {"shB4ToFA", NotB + 2},
    {"shB8ToFA", NotB + 3},
    // sums: FA to LED and label
    {"shS1ToLed", S + 0},
    {"shS1ToLabel", S + 0},
    {"shS2ToLed", S + 1},
    {"shS2ToLabel", S + 1},
    {"shS4ToLed", S + 2},
    {"shS4ToLabel", S + 2},
    {"shS8ToLed", S + 3},
    {"shS8ToLabel", S + 3},
    // carries: FA output up into the next FA
    {"shC1Out", CarryInto + 1},
    {"shC1Riser", CarryInto + 1},
    {"shC1Across", CarryInto + 1},
    {"shC1Climb", CarryInto + 1},
    {"shC1ToFA", CarryInto + 1},
    {"shC2Out", CarryInto + 2},
    {"shC2Riser", CarryInto + 2},
    {"shC2Across", CarryInto + 2},
    {"shC2Climb", CarryInto + 2},
    {"shC2ToFA", CarryInto + 2},
    {"shC4Out", CarryInto + 3},
    {"shC4Riser", CarryInto + 3},
    {"shC4Across", CarryInto + 3},
    {"shC4Climb", CarryInto + 3},
    {"shC4ToFA", CarryInto + 3},
    // the last carry to LED Cout and its label
    {"shC8Out", Cout},
    {"shC8Riser", Cout},
    {"shC8ToLed", Cout},
    {"shCoutToLabel", Cout},
};

} // namespace

const TNetTable NetTable = {Nets, Wires};

void NetLevels(const TStatus<8>& SwitchStatus, std::span<bool> Levels)
{
    Levels[Vs] = true;
    // The carry input of bit 0 is tied to +Vs.
    bool Carry = true;
    for (int k = 0; k < 4; ++k) {
        const bool BitA = SwitchStatus[k];
        const bool BitB = SwitchStatus[k + 4];
        bool S1, C1, S2, C2, Sum;
        FullAdder(BitA, !BitB, Carry, S1, C1, S2, C2, Sum, Carry);
        Levels[A + k] = BitA;
        Levels[B + k] = BitB;
        Levels[NotB + k] = !BitB;
        Levels[S + k] = Sum;
        Levels[k < 3 ? CarryInto + k + 1 : Cout] = Carry;
    }
}

} // namespace subtractor4f
