// SPDX-License-Identifier: MIT
// The full-subtractor's wiring as nets, for the probes: which signal every
// wire and dot of the window description carries, by the nets of its circuit
// (logic/circuits.h).
#include "circuits/subtractor1f.h"

#include "logic/circuits.h"

namespace subtractor1f {

namespace {

using namespace logic::full_subtractor;

const TNetWire Wires[] = {
    // switch C to LED C, the XOR and the AND gates of C2 and C3
    {"Shape2", C},
    {"Shape3", C},
    {"Shape4", C},
    {"Shape5", C},
    {"Shape6", C},
    {"Shape7", C},
    {"Shape8", C},
    {"Shape9", C},
    {"Shape10", C},
    {"Shape11", C},
    {"Shape51", C},
    // switch A to LED A, the XOR and the inverter
    {"Shape12", A},
    {"Shape13", A},
    {"Shape14", A},
    {"Shape15", A},
    {"Shape16", A},
    {"Shape53", A},
    // the inverter to the AND gates of C1 and C2
    {"Shape17", NotA},
    {"Shape18", NotA},
    {"Shape19", NotA},
    {"Shape20", NotA},
    // switch B to LED B, the XOR and the AND gates of C1 and C3
    {"Shape21", B},
    {"Shape22", B},
    {"Shape23", B},
    {"Shape24", B},
    {"Shape25", B},
    {"Shape26", B},
    {"Shape27", B},
    {"Shape28", B},
    {"Shape29", B},
    {"Shape30", B},
    {"Shape55", B},
    // AND gate to LED C1 and the OR
    {"Shape31", C1},
    {"Shape32", C1},
    {"Shape33", C1},
    {"Shape34", C1},
    // AND gate to LED C2 and the OR
    {"Shape35", C2},
    {"Shape36", C2},
    // AND gate to LED C3 and the OR
    {"Shape37", C3},
    {"Shape38", C3},
    {"Shape39", C3},
    {"Shape40", C3},
    // the XOR to LED Dout and its pin
    {"Shape41", Dout},
    {"Shape42", Dout},
    // the OR to LED Cout and its pin
    {"Shape43", Cout},
    {"Shape44", Cout},
    // the supply rail and the switches' lower contacts
    {"Shape45", Vs},
    {"Shape46", Vs},
    {"Shape47", Vs},
    {"Shape48", Vs},
    {"Shape49", Vs},
    {"Shape50", Vs},
    {"Shape52", Vs},
    {"Shape54", Vs},
    {"Shape56", Vs},
};

} // namespace

const TNetTable NetTable = {logic::FullSubtractorCircuit.Nets, Wires};

} // namespace subtractor1f
