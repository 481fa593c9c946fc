// SPDX-License-Identifier: MIT
// The half-subtractor's wiring as nets, for the probes: which signal every
// wire and dot of the window description carries, and the level of each.
#include "subtractor1h.h"

#include "common.h"

#include <array>

namespace subtractor1h {

namespace {

enum Net : int { NetA, NetB, NetNotA, NetD, NetC, NetVs, NetCount };

const std::array<TNet, NetCount> Nets = {{
    {nullptr, "A"},
    {nullptr, "B"},
    {nullptr, "Ā"},
    {nullptr, "D"},
    {nullptr, "C"},
    {nullptr, "+Vs"},
}};

const TNetWire Wires[] = {
    // switch A, LED A, the XOR and the inverter
    {"shWireA1", NetA},
    {"shWireA2", NetA},
    {"shWireA3", NetA},
    {"shWireA4", NetA},
    {"shWireA5", NetA},
    {"shWireA6", NetA},
    {"shDotA", NetA},
    {"shContactA1", NetA},
    // switch B, LED B, the XOR and the AND
    {"shWireB1", NetB},
    {"shWireB2", NetB},
    {"shWireB3", NetB},
    {"shWireB4", NetB},
    {"shWireB5", NetB},
    {"shWireB6", NetB},
    {"shWireB7", NetB},
    {"shDotB", NetB},
    {"shContactB1", NetB},
    // the inverter to the AND
    {"shWireNotA1", NetNotA},
    {"shWireNotA2", NetNotA},
    // the XOR to LED D and pin D
    {"shWireD1", NetD},
    {"shWireD2", NetD},
    // the AND to LED C and pin C
    {"shWireC1", NetC},
    {"shWireC2", NetC},
    // the supply rail and both switches' lower contacts
    {"shWireVs1", NetVs},
    {"shWireVs2", NetVs},
    {"shWireVs3", NetVs},
    {"shDotVs", NetVs},
    {"shContactA2", NetVs},
    {"shContactB2", NetVs},
};

} // namespace

const TNetTable NetTable = {Nets, Wires};

void NetLevels(bool A, bool B, std::span<bool> Levels)
{
    bool D = false;
    bool C = false;
    HalfSubtractor(A, B, D, C);
    Levels[NetA] = A;
    Levels[NetB] = B;
    Levels[NetNotA] = !A;
    Levels[NetD] = D;
    Levels[NetC] = C;
    Levels[NetVs] = true;
}

} // namespace subtractor1h
