// SPDX-License-Identifier: MIT
// The full-subtractor's wiring as nets, for the probes: which signal every
// wire and dot of the window description carries, and the level of each.
#include "subtractor1f.h"

#include <array>

namespace subtractor1f {

namespace {

enum Net : int { NetC, NetA, NetNotA, NetB, NetC1, NetC2, NetC3, NetD, NetCout, NetVs, NetCount };

const std::array<TNet, NetCount> Nets = {{
    {nullptr, "C"},
    {nullptr, "A"},
    {nullptr, "Ā"},
    {nullptr, "B"},
    {nullptr, "C₁"},
    {nullptr, "C₂"},
    {nullptr, "C₃"},
    {nullptr, "Dout"},
    {nullptr, "Cout"},
    {nullptr, "+Vs"},
}};

const TNetWire Wires[] = {
    // switch C to LED C, the XOR and the AND gates of C2 and C3
    {"Shape2", NetC},
    {"Shape3", NetC},
    {"Shape4", NetC},
    {"Shape5", NetC},
    {"Shape6", NetC},
    {"Shape7", NetC},
    {"Shape8", NetC},
    {"Shape9", NetC},
    {"Shape10", NetC},
    {"Shape11", NetC},
    {"Shape51", NetC},
    // switch A to LED A, the XOR and the inverter
    {"Shape12", NetA},
    {"Shape13", NetA},
    {"Shape14", NetA},
    {"Shape15", NetA},
    {"Shape16", NetA},
    {"Shape53", NetA},
    // the inverter to the AND gates of C1 and C2
    {"Shape17", NetNotA},
    {"Shape18", NetNotA},
    {"Shape19", NetNotA},
    {"Shape20", NetNotA},
    // switch B to LED B, the XOR and the AND gates of C1 and C3
    {"Shape21", NetB},
    {"Shape22", NetB},
    {"Shape23", NetB},
    {"Shape24", NetB},
    {"Shape25", NetB},
    {"Shape26", NetB},
    {"Shape27", NetB},
    {"Shape28", NetB},
    {"Shape29", NetB},
    {"Shape30", NetB},
    {"Shape55", NetB},
    // AND gate to LED C1 and the OR
    {"Shape31", NetC1},
    {"Shape32", NetC1},
    {"Shape33", NetC1},
    {"Shape34", NetC1},
    // AND gate to LED C2 and the OR
    {"Shape35", NetC2},
    {"Shape36", NetC2},
    // AND gate to LED C3 and the OR
    {"Shape37", NetC3},
    {"Shape38", NetC3},
    {"Shape39", NetC3},
    {"Shape40", NetC3},
    // the XOR to LED Dout and its pin
    {"Shape41", NetD},
    {"Shape42", NetD},
    // the OR to LED Cout and its pin
    {"Shape43", NetCout},
    {"Shape44", NetCout},
    // the supply rail and the switches' lower contacts
    {"Shape45", NetVs},
    {"Shape46", NetVs},
    {"Shape47", NetVs},
    {"Shape48", NetVs},
    {"Shape49", NetVs},
    {"Shape50", NetVs},
    {"Shape52", NetVs},
    {"Shape54", NetVs},
    {"Shape56", NetVs},
};

} // namespace

const TNetTable NetTable = {Nets, Wires};

void NetLevels(bool A, bool B, bool C, std::span<bool> Levels)
{
    FullSubtractor(A, B, C, Levels[NetC1], Levels[NetC2], Levels[NetC3], Levels[NetD],
                   Levels[NetCout]);
    Levels[NetC] = C;
    Levels[NetA] = A;
    Levels[NetNotA] = !A;
    Levels[NetB] = B;
    Levels[NetVs] = true;
}

} // namespace subtractor1f
