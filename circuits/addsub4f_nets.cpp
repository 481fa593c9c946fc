// SPDX-License-Identifier: MIT
// The adder-subtractor's wiring as nets, for the probes: which signal every
// wire and dot of the window description carries, and the level of each.
#include "addsub4f.h"

namespace addsub4f {

namespace {

// Net indices: the supply and M, then each kind of signal bit 0 first.
// CarryInto + k is the carry into bit k (1 to 3).
enum Net : int {
    Vs,
    M,
    A,
    B = A + 4,
    Xor = B + 4,
    S = Xor + 4,
    CarryInto = S + 4 - 1,
    Cout = CarryInto + 4,
    NetCount
};

const std::array<TNet, NetCount> Nets = {{
    {nullptr, "+Vs"},
    {nullptr, "M"},
    {nullptr, "A₀"},
    {nullptr, "A₁"},
    {nullptr, "A₂"},
    {nullptr, "A₃"},
    {nullptr, "B₀"},
    {nullptr, "B₁"},
    {nullptr, "B₂"},
    {nullptr, "B₃"},
    //: The output of the XOR gate on a bit of B, M being the control input;
    //: %1 is that bit, B with a subscript digit
    {QT_TRANSLATE_NOOP("TProbes", "%1 XOR M"), "B₀"},
    {QT_TRANSLATE_NOOP("TProbes", "%1 XOR M"), "B₁"},
    {QT_TRANSLATE_NOOP("TProbes", "%1 XOR M"), "B₂"},
    {QT_TRANSLATE_NOOP("TProbes", "%1 XOR M"), "B₃"},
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
    // the supply: rails, the switches' left contacts and the M switch's right contact
    {"shWire1", Vs},
    {"shWire2", Vs},
    {"shWire3", Vs},
    {"shWire5", Vs},
    {"shWire21", Vs},
    {"shWire23", Vs},
    {"shWire41", Vs},
    {"shWire43", Vs},
    {"shWire61", Vs},
    {"shWire63", Vs},
    {"shWire85", Vs},
    {"shWire86", Vs},
    {"shDot1", Vs},
    {"shDot2", Vs},
    {"shDot3", Vs},
    {"shDot4", Vs},
    {"shDot5", Vs},
    {"shDot6", Vs},
    {"shDot7", Vs},
    {"shDot12", Vs},
    {"shDot13", Vs},
    {"shDot15", Vs},
    {"shDot17", Vs},
    {"shDot19", Vs},
    {"shDot21", Vs},
    {"shDot23", Vs},
    {"shDot25", Vs},
    {"shDot27", Vs},
    {"shDot30", Vs},
    // M: switch contact to LED M, the bus to the XOR gates and the carry input of bit 0
    {"shWire14", M},
    {"shWire15", M},
    {"shWire32", M},
    {"shWire33", M},
    {"shWire52", M},
    {"shWire53", M},
    {"shWire72", M},
    {"shWire73", M},
    {"shWire82", M},
    {"shWire83", M},
    {"shWire84", M},
    {"shWire87", M},
    {"shDot8", M},
    {"shDot9", M},
    {"shDot10", M},
    {"shDot11", M},
    {"shDot29", M},
    // A: switch contact to LED, FA input
    {"shWire62", A + 0},
    {"shWire65", A + 0},
    {"shWire66", A + 0},
    {"shWire67", A + 0},
    {"shDot26", A + 0},
    {"shWire42", A + 1},
    {"shWire45", A + 1},
    {"shWire46", A + 1},
    {"shWire47", A + 1},
    {"shDot22", A + 1},
    {"shWire22", A + 2},
    {"shWire25", A + 2},
    {"shWire26", A + 2},
    {"shWire27", A + 2},
    {"shDot18", A + 2},
    {"shWire4", A + 3},
    {"shWire7", A + 3},
    {"shWire8", A + 3},
    {"shWire9", A + 3},
    {"shDot14", A + 3},
    // B: switch contact to LED and XOR
    {"shWire64", B + 0},
    {"shWire68", B + 0},
    {"shDot28", B + 0},
    {"shWire44", B + 1},
    {"shWire48", B + 1},
    {"shDot24", B + 1},
    {"shWire24", B + 2},
    {"shWire28", B + 2},
    {"shDot20", B + 2},
    {"shWire6", B + 3},
    {"shWire10", B + 3},
    {"shDot16", B + 3},
    // B XOR M: XOR output to FA input
    {"shWire69", Xor + 0},
    {"shWire70", Xor + 0},
    {"shWire71", Xor + 0},
    {"shWire49", Xor + 1},
    {"shWire50", Xor + 1},
    {"shWire51", Xor + 1},
    {"shWire29", Xor + 2},
    {"shWire30", Xor + 2},
    {"shWire31", Xor + 2},
    {"shWire11", Xor + 3},
    {"shWire12", Xor + 3},
    {"shWire13", Xor + 3},
    // sums: FA to LED and label
    {"shWire79", S + 0},
    {"shWire80", S + 0},
    {"shWire59", S + 1},
    {"shWire60", S + 1},
    {"shWire39", S + 2},
    {"shWire40", S + 2},
    {"shWire19", S + 3},
    {"shWire20", S + 3},
    // carries: FA output up into the next FA
    {"shWire74", CarryInto + 1},
    {"shWire75", CarryInto + 1},
    {"shWire76", CarryInto + 1},
    {"shWire77", CarryInto + 1},
    {"shWire78", CarryInto + 1},
    {"shWire54", CarryInto + 2},
    {"shWire55", CarryInto + 2},
    {"shWire56", CarryInto + 2},
    {"shWire57", CarryInto + 2},
    {"shWire58", CarryInto + 2},
    {"shWire34", CarryInto + 3},
    {"shWire35", CarryInto + 3},
    {"shWire36", CarryInto + 3},
    {"shWire37", CarryInto + 3},
    {"shWire38", CarryInto + 3},
    // the last carry to LED Cout and its label
    {"shWire16", Cout},
    {"shWire17", Cout},
    {"shWire18", Cout},
    {"shWire81", Cout},
};

} // namespace

const TNetTable NetTable = {Nets, Wires};

void NetLevels(const TStatus<9>& SwitchStatus, std::span<bool> Levels)
{
    const bool BitM = SwitchStatus[8];
    Levels[Vs] = true;
    Levels[M] = BitM;
    // M is the carry input of bit 0.
    bool Carry = BitM;
    for (int k = 0; k < 4; ++k) {
        const bool BitA = SwitchStatus[k];
        const bool BitB = SwitchStatus[k + 4];
        const bool BitX = BitB != BitM;
        bool S1, C1, S2, C2, Sum;
        FullAdder(BitA, BitX, Carry, S1, C1, S2, C2, Sum, Carry);
        Levels[A + k] = BitA;
        Levels[B + k] = BitB;
        Levels[Xor + k] = BitX;
        Levels[S + k] = Sum;
        Levels[k < 3 ? CarryInto + k + 1 : Cout] = Carry;
    }
}

} // namespace addsub4f
