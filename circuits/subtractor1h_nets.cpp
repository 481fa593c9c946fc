// SPDX-License-Identifier: MIT
// The half-subtractor's wiring as nets, for the probes: which signal every
// wire and dot of the window description carries, by the nets of its circuit
// (logic/circuits.h).
#include "circuits/subtractor1h.h"

#include "logic/circuits.h"

namespace subtractor1h {

namespace {

using namespace logic::half_subtractor;

const TNetWire Wires[] = {
    // switch A, LED A, the XOR and the inverter
    {"shWireA1", A},
    {"shWireA2", A},
    {"shWireA3", A},
    {"shWireA4", A},
    {"shWireA5", A},
    {"shWireA6", A},
    {"shDotA", A},
    {"shContactA1", A},
    // switch B, LED B, the XOR and the AND
    {"shWireB1", B},
    {"shWireB2", B},
    {"shWireB3", B},
    {"shWireB4", B},
    {"shWireB5", B},
    {"shWireB6", B},
    {"shWireB7", B},
    {"shDotB", B},
    {"shContactB1", B},
    // the inverter to the AND
    {"shWireNotA1", NotA},
    {"shWireNotA2", NotA},
    // the XOR to LED D and pin D
    {"shWireD1", D},
    {"shWireD2", D},
    // the AND to LED C and pin C
    {"shWireC1", C},
    {"shWireC2", C},
    // the supply rail and both switches' lower contacts
    {"shWireVs1", Vs},
    {"shWireVs2", Vs},
    {"shWireVs3", Vs},
    {"shDotVs", Vs},
    {"shContactA2", Vs},
    {"shContactB2", Vs},
};

} // namespace

const TNetTable NetTable = {logic::HalfSubtractorCircuit.Nets, Wires};

} // namespace subtractor1h
