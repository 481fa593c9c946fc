// SPDX-License-Identifier: MIT
// The four circuits' nets, inputs and gates.
#include "logic/circuits.h"

// Marks a net's text for the translation tools (Qt's own definition, so that
// this layer needs no Qt); the views translate it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace logic {

// ---- 1-bit half-subtractor ---------------------------------------------------

namespace half_subtractor {
namespace {

constexpr Net kNets[NetCount] = {
    {"A", nullptr, "A"}, {"B", nullptr, "B"}, {"NotA", nullptr, "Ā"},
    {"D", nullptr, "D"}, {"C", nullptr, "C"}, {"Vs", nullptr, "+Vs"},
};
constexpr int kInputs[] = {A, B};
constexpr Gate kGates[] = {
    Xor(D, A, B),
    Not(NotA, A),
    And(C, NotA, B),
};

} // namespace
} // namespace half_subtractor

constexpr Netlist HalfSubtractorCircuit = {
    "half-subtractor",   half_subtractor::kNets,  half_subtractor::kInputs,
    half_subtractor::Vs, half_subtractor::kGates, {},
};

// ---- 1-bit full-subtractor ---------------------------------------------------

namespace full_subtractor {
namespace {

constexpr Net kNets[NetCount] = {
    {"C", nullptr, "C"},    {"A", nullptr, "A"},       {"NotA", nullptr, "Ā"},
    {"B", nullptr, "B"},    {"C1", nullptr, "C₁"},     {"C2", nullptr, "C₂"},
    {"C3", nullptr, "C₃"},  {"Dout", nullptr, "Dout"}, {"Cout", nullptr, "Cout"},
    {"Vs", nullptr, "+Vs"},
};
constexpr int kInputs[] = {A, B, C};
constexpr Gate kGates[] = {
    Not(NotA, A),  And(C1, NotA, B),   And(C2, NotA, C),
    And(C3, B, C), Xor(Dout, C, A, B), Or(Cout, C1, C2, C3),
};

} // namespace
} // namespace full_subtractor

constexpr Netlist FullSubtractorCircuit = {
    "full-subtractor",   full_subtractor::kNets,  full_subtractor::kInputs,
    full_subtractor::Vs, full_subtractor::kGates, {},
};

// ---- The 4-bit circuits ------------------------------------------------------

namespace four_bit {
namespace {

constexpr const char* kBitDigits[4] = {"0", "1", "2", "3"};
constexpr const char* kA[4] = {"A₀", "A₁", "A₂", "A₃"};
constexpr const char* kB[4] = {"B₀", "B₁", "B₂", "B₃"};
constexpr const char* kS[4] = {"S₀", "S₁", "S₂", "S₃"};
constexpr std::string_view kIdA[4] = {"A0", "A1", "A2", "A3"};
constexpr std::string_view kIdB[4] = {"B0", "B1", "B2", "B3"};
constexpr std::string_view kIdS[4] = {"S0", "S1", "S2", "S3"};
constexpr std::string_view kIdCarry[3] = {"Carry1", "Carry2", "Carry3"};
constexpr std::string_view kIdHalfSum[4] = {"FA0.S1", "FA1.S1", "FA2.S1", "FA3.S1"};
constexpr std::string_view kIdHalfCarry[4] = {"FA0.C1", "FA1.C1", "FA2.C1", "FA3.C1"};
constexpr std::string_view kIdSecondCarry[4] = {"FA0.C2", "FA1.C2", "FA2.C2", "FA3.C2"};

// The nets of both 4-bit circuits; they differ in how the adders get B.
constexpr std::array<Net, NetCount> nets(const std::array<std::string_view, 4>& operandIds,
                                         const char* operandText)
{
    std::array<Net, NetCount> n{};
    n[Vs] = {"Vs", nullptr, "+Vs"};
    n[M] = {"M", nullptr, "M"};
    n[Cout] = {"Cout", nullptr, "Cout"};
    for (int k = 0; k < 4; ++k) {
        n[A0 + k] = {kIdA[k], nullptr, kA[k]};
        n[B0 + k] = {kIdB[k], nullptr, kB[k]};
        n[Operand0 + k] = {operandIds[std::size_t(k)], operandText, kB[k]};
        n[S0 + k] = {kIdS[k], nullptr, kS[k]};
        // Named after the half adder they come from, as the help describes
        // a full adder: a name such as "S1 of bit 1" reads as the sum bit S₁.
        //: Inside the full adder of bit %1: the sum of its first half adder. Name
        //: no signal here (no S1, C1): students take it for S₁ or the full-subtractor's C₁
        n[HalfSum0 + k] = {kIdHalfSum[k],
                           QT_TRANSLATE_NOOP("NetNames", "Bit %1, first half-adder: sum"),
                           kBitDigits[k], true};
        //: Inside the full adder of bit %1: the carry of its first half adder
        n[HalfCarry0 + k] = {kIdHalfCarry[k],
                             QT_TRANSLATE_NOOP("NetNames", "Bit %1, first half-adder: carry"),
                             kBitDigits[k], true};
        //: Inside the full adder of bit %1: the carry of its second half adder
        n[SecondCarry0 + k] = {kIdSecondCarry[k],
                               QT_TRANSLATE_NOOP("NetNames", "Bit %1, second half-adder: carry"),
                               kBitDigits[k], true};
    }
    for (int k = 1; k < 4; ++k) {
        //: The carry from one full adder into the next;
        //: %1 is the number (1, 2 or 3) of the bit it goes into
        n[CarryInto(k)] = {kIdCarry[k - 1], QT_TRANSLATE_NOOP("NetNames", "Carry into bit %1"),
                           kBitDigits[k]};
    }
    return n;
}

// Four full adders as the help describes them: the first half adder adds A
// and the operand, the second adds the carry in and that sum, and an OR of
// the two half adders' carries is the carry out.
constexpr std::array<Gate, 4 + 4 * 5> gates(GateKind operand, int firstCarry)
{
    std::array<Gate, 4 + 4 * 5> g{};
    std::size_t i = 0;
    for (int k = 0; k < 4; ++k) {
        g[i++] =
            operand == GateKind::Not ? Not(Operand0 + k, B0 + k) : Xor(Operand0 + k, B0 + k, M);
    }
    for (int k = 0; k < 4; ++k) {
        const int carryIn = k == 0 ? firstCarry : CarryInto(k);
        g[i++] = Xor(HalfSum0 + k, A0 + k, Operand0 + k);
        g[i++] = And(HalfCarry0 + k, A0 + k, Operand0 + k);
        g[i++] = Xor(S0 + k, carryIn, HalfSum0 + k);
        g[i++] = And(SecondCarry0 + k, carryIn, HalfSum0 + k);
        g[i++] = Or(CarryOutOf(k), HalfCarry0 + k, SecondCarry0 + k);
    }
    return g;
}

constexpr Bus kBuses[] = {
    {"A", {A0, A0 + 1, A0 + 2, A0 + 3}, 4},
    {"B", {B0, B0 + 1, B0 + 2, B0 + 3}, 4},
    {"S", {S0, S0 + 1, S0 + 2, S0 + 3}, 4},
};

//: The output of the inverter on a bit of B; %1 is that bit, B with a subscript digit
constexpr const char* kInverted = QT_TRANSLATE_NOOP("NetNames", "%1 inverted");
constexpr auto kSubtractorNets = nets({"NotB0", "NotB1", "NotB2", "NotB3"}, kInverted);
constexpr auto kSubtractorGates = gates(GateKind::Not, Vs);
constexpr int kSubtractorInputs[] = {A0, A0 + 1, A0 + 2, A0 + 3, B0, B0 + 1, B0 + 2, B0 + 3};

//: The output of the XOR gate on a bit of B, M being the control input;
//: %1 is that bit, B with a subscript digit
constexpr const char* kXorM = QT_TRANSLATE_NOOP("NetNames", "%1 XOR M");
constexpr auto kAddSubNets = nets({"X0", "X1", "X2", "X3"}, kXorM);
constexpr auto kAddSubGates = gates(GateKind::Xor, M);
constexpr int kAddSubInputs[] = {A0, A0 + 1, A0 + 2, A0 + 3, B0, B0 + 1, B0 + 2, B0 + 3, M};

} // namespace
} // namespace four_bit

constexpr Netlist Subtractor4Circuit = {
    "subtractor4",
    // M, the last net, is the adder-subtractor's alone.
    std::span(four_bit::kSubtractorNets.data(), four_bit::M),
    four_bit::kSubtractorInputs,
    four_bit::Vs,
    four_bit::kSubtractorGates,
    four_bit::kBuses,
    // The supply holds it at 1: a subtractor adds the inverted B plus one.
    four_bit::Vs,
};

constexpr Netlist AddSub4Circuit = {
    "addsub4",
    four_bit::kAddSubNets,
    four_bit::kAddSubInputs,
    four_bit::Vs,
    four_bit::kAddSubGates,
    four_bit::kBuses,
    // M adds the one that turns the inverted B into −B.
    four_bit::M,
};

} // namespace logic
