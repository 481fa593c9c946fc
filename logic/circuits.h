// SPDX-License-Identifier: MIT
// The program's four circuits as netlists. Each circuit's nets are named by
// an enumeration, so that the tables tying a window's drawing to its model
// (which LED shows which net, which wire carries which net) read as plainly
// as the drawing.
#pragma once

#include "logic/netlist.h"

namespace logic {

// The 1-bit half-subtractor: D = A xor B, the borrow C = (not A) and B.
namespace half_subtractor {
enum : int { A, B, NotA, D, C, Vs, NetCount };
} // namespace half_subtractor
extern const Netlist HalfSubtractorCircuit;

// The 1-bit full-subtractor: three ANDs (two fed by A through an inverter), a
// three-input XOR for the difference and a three-input OR for the borrow out.
namespace full_subtractor {
enum : int { C, A, NotA, B, C1, C2, C3, Dout, Cout, Vs, NetCount };
} // namespace full_subtractor
extern const Netlist FullSubtractorCircuit;

// The 4-bit circuits are four full adders, each two half adders and an OR,
// rippling the carry from bit 0 to bit 3. Per bit k (0 to 3): the inputs A
// and B, the second operand as the adders get it (B inverted, or B XOR M),
// the sum S, and inside the adder its first half adder's sum S1 and carry C1
// and its second half adder's carry C2 (its sum is S).
namespace four_bit {
enum : int {
    Vs,
    A0,
    B0 = A0 + 4,
    Operand0 = B0 + 4, // B₀ inverted, or B₀ XOR M
    S0 = Operand0 + 4,
    // The carry from bit k into bit k + 1 is CarryInto1 + k; the last one is Cout.
    CarryInto1 = S0 + 4,
    Cout = CarryInto1 + 3,
    HalfSum0,
    HalfCarry0 = HalfSum0 + 4,
    SecondCarry0 = HalfCarry0 + 4,
    M = SecondCarry0 + 4, // the adder-subtractor's control input; the subtractor has no M
    NetCount
};
// The carry into bit k (1 to 3) and out of bit k (0 to 3).
constexpr int CarryInto(int k)
{
    return CarryInto1 + k - 1;
}
constexpr int CarryOutOf(int k)
{
    return k < 3 ? CarryInto(k + 1) : Cout;
}
} // namespace four_bit

// A + not B + 1: the inverted B bits and a carry into bit 0 tied to +Vs.
// Switches A₀…A₃, B₀…B₃.
extern const Netlist Subtractor4Circuit;
// A + (B XOR M) + M: the control input M chooses A + B or A - B. Switches
// A₀…A₃, B₀…B₃, M.
extern const Netlist AddSub4Circuit;

} // namespace logic
