// SPDX-License-Identifier: MIT
// The adder-subtractor's wiring as nets, for the probes: which signal every
// wire and dot of the window description carries, by the nets of its circuit
// (logic/circuits.h).
#include "circuits/addsub4f.h"

#include "logic/circuits.h"

namespace addsub4f {

namespace {

using namespace logic::four_bit;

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
    {"shWire62", A0 + 0},
    {"shWire65", A0 + 0},
    {"shWire66", A0 + 0},
    {"shWire67", A0 + 0},
    {"shDot26", A0 + 0},
    {"shWire42", A0 + 1},
    {"shWire45", A0 + 1},
    {"shWire46", A0 + 1},
    {"shWire47", A0 + 1},
    {"shDot22", A0 + 1},
    {"shWire22", A0 + 2},
    {"shWire25", A0 + 2},
    {"shWire26", A0 + 2},
    {"shWire27", A0 + 2},
    {"shDot18", A0 + 2},
    {"shWire4", A0 + 3},
    {"shWire7", A0 + 3},
    {"shWire8", A0 + 3},
    {"shWire9", A0 + 3},
    {"shDot14", A0 + 3},
    // B: switch contact to LED and XOR
    {"shWire64", B0 + 0},
    {"shWire68", B0 + 0},
    {"shDot28", B0 + 0},
    {"shWire44", B0 + 1},
    {"shWire48", B0 + 1},
    {"shDot24", B0 + 1},
    {"shWire24", B0 + 2},
    {"shWire28", B0 + 2},
    {"shDot20", B0 + 2},
    {"shWire6", B0 + 3},
    {"shWire10", B0 + 3},
    {"shDot16", B0 + 3},
    // B XOR M: XOR output to FA input
    {"shWire69", Operand0 + 0},
    {"shWire70", Operand0 + 0},
    {"shWire71", Operand0 + 0},
    {"shWire49", Operand0 + 1},
    {"shWire50", Operand0 + 1},
    {"shWire51", Operand0 + 1},
    {"shWire29", Operand0 + 2},
    {"shWire30", Operand0 + 2},
    {"shWire31", Operand0 + 2},
    {"shWire11", Operand0 + 3},
    {"shWire12", Operand0 + 3},
    {"shWire13", Operand0 + 3},
    // sums: FA to LED and label
    {"shWire79", S0 + 0},
    {"shWire80", S0 + 0},
    {"shWire59", S0 + 1},
    {"shWire60", S0 + 1},
    {"shWire39", S0 + 2},
    {"shWire40", S0 + 2},
    {"shWire19", S0 + 3},
    {"shWire20", S0 + 3},
    // carries: FA output up into the next FA
    {"shWire74", CarryInto(1)},
    {"shWire75", CarryInto(1)},
    {"shWire76", CarryInto(1)},
    {"shWire77", CarryInto(1)},
    {"shWire78", CarryInto(1)},
    {"shWire54", CarryInto(2)},
    {"shWire55", CarryInto(2)},
    {"shWire56", CarryInto(2)},
    {"shWire57", CarryInto(2)},
    {"shWire58", CarryInto(2)},
    {"shWire34", CarryInto(3)},
    {"shWire35", CarryInto(3)},
    {"shWire36", CarryInto(3)},
    {"shWire37", CarryInto(3)},
    {"shWire38", CarryInto(3)},
    // the last carry to LED Cout and its label
    {"shWire16", Cout},
    {"shWire17", Cout},
    {"shWire18", Cout},
    {"shWire81", Cout},
};

} // namespace

const TNetTable NetTable = {logic::AddSub4Circuit.Nets, Wires};

} // namespace addsub4f
