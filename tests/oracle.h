// SPDX-License-Identifier: MIT
// For the tests: the four circuits by one name each, and what they must
// compute, worked out once by plain integer arithmetic, never by the
// program's netlists, so that a test compares the program with something
// it did not compute itself. Qt Core and the logic layer only: the tests
// that link no GUI use it as the window tests do.
#pragma once

#include "logic/circuits.h"
#include "logic/exercisefile.h"

#include <QMetaType>
#include <QString>
#include <QTest>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

namespace oracle {

using logic::Inputs;

// ---- The circuits ------------------------------------------------------------

enum class Circuit : std::uint8_t { HalfSubtractor, FullSubtractor, Subtractor4, AddSub4 };

inline constexpr std::array<Circuit, 4> kCircuits = {
    Circuit::HalfSubtractor, Circuit::FullSubtractor, Circuit::Subtractor4, Circuit::AddSub4};

// The name rows, messages and window look-ups use.
inline constexpr const char* kCircuitNames[] = {"half-subtractor", "full-subtractor",
                                                "4-bit subtractor", "adder-subtractor"};

constexpr const char* CircuitName(Circuit circuit)
{
    return kCircuitNames[int(circuit)];
}

inline const logic::Netlist& Netlist(Circuit circuit)
{
    switch (circuit) {
    case Circuit::HalfSubtractor:
        return logic::HalfSubtractorCircuit;
    case Circuit::FullSubtractor:
        return logic::FullSubtractorCircuit;
    case Circuit::Subtractor4:
        return logic::Subtractor4Circuit;
    case Circuit::AddSub4:
        break;
    }
    return logic::AddSub4Circuit;
}

// A..., then B..., then C or M: the order of the circuit's switches and inputs.
constexpr int SwitchCount(Circuit circuit)
{
    constexpr int counts[] = {2, 3, 8, 9};
    return counts[int(circuit)];
}

constexpr bool IsFourBit(Circuit circuit)
{
    return circuit == Circuit::Subtractor4 || circuit == Circuit::AddSub4;
}

// ---- Settings: bit k of a setting is switch k closed ----------------------------

constexpr Inputs OneBitSetting(int a, int b, int c = 0)
{
    return Inputs(a) | Inputs(b) << 1 | Inputs(c) << 2;
}

constexpr Inputs FourBitSetting(int a, int b, bool m = false)
{
    return Inputs(a) | Inputs(b) << 4 | Inputs(m) << 8;
}

constexpr int Bit(int value, int k)
{
    return (value >> k) & 1;
}

// ---- Arithmetic ------------------------------------------------------------------

// The 2's complement of four bits: what makes them 16, or 0 for 0000.
constexpr int TwosComplement4(int bits)
{
    return (16 - bits) & 15;
}

// Four bits read as a signed number in 2's complement.
constexpr int Signed4(int bits)
{
    return bits >= 8 ? bits - 16 : bits;
}

// What a 4-bit ripple adder gives for a + b + carryIn: its four sum bits and
// its carry out.
struct Adder4 {
    int sum;
    int carryOut;
};
constexpr Adder4 Add4(int a, int b, int carryIn)
{
    const int total = a + b + carryIn;
    return {total & 15, total >> 4};
}

// The carry into bit k (1 to 4; 4 is the carry out) of that adder: what the
// bits below k add up to.
constexpr bool CarryInto(int a, int b, int carryIn, int k)
{
    const int low = (1 << k) - 1;
    return Bit((a & low) + (b & low) + carryIn, k);
}

// A one-bit subtraction A − B − C, C the borrow in (always 0 in the
// half-subtractor).
struct OneBit {
    int a = 0;
    int b = 0;
    int c = 0;

    static constexpr OneBit of(Inputs setting)
    {
        return {int(setting & 1U), int((setting >> 1) & 1U), int((setting >> 2) & 1U)};
    }

    constexpr int difference() const { return a - b - c; } // -2 to 1
    // The difference bit (D, Dout): 1 for an odd difference.
    constexpr bool d() const { return (difference() & 1) != 0; }
    // The borrow (C in the half-subtractor, Cout in the full one).
    constexpr bool borrow() const { return difference() < 0; }
    // The full-subtractor's three ways to borrow: B or the borrow in taken
    // from an A of 0, or both at once.
    constexpr bool c1() const { return a == 0 && b == 1; }
    constexpr bool c2() const { return a == 0 && c == 1; }
    constexpr bool c3() const { return b == 1 && c == 1; }
};

// A 4-bit operation: A − B in the subtractor and in the adder-subtractor with
// M closed, A + B in the adder-subtractor with M open.
struct FourBit {
    int a = 0;
    int b = 0;
    bool subtract = true;

    static constexpr FourBit of(Circuit circuit, Inputs setting)
    {
        return {int(setting & 15U), int((setting >> 4) & 15U),
                circuit != Circuit::AddSub4 || ((setting >> 8) & 1U) != 0};
    }

    // The number the result table shows in decimal.
    constexpr int result() const { return subtract ? a - b : a + b; }
    // S₃…S₀: the result's four low bits.
    constexpr int sum() const { return result() & 15; }
    // Cout: a subtraction that needed no borrow, or an addition past 15.
    constexpr bool carryOut() const { return subtract ? a >= b : result() > 15; }
    constexpr int twosComplement() const { return TwosComplement4(sum()); }
    // What the adders add to A: B, or B inverted for a subtraction (with a
    // carry of 1 into bit 0).
    constexpr int operand() const { return subtract ? ~b & 15 : b; }
    // The carry into bit k (1 to 4) as the ripple adder passes it on.
    constexpr bool carryInto(int k) const { return CarryInto(a, operand(), subtract, k); }
};

// A setting as a row or a failure names it: "A=1 B=0", "A=1 B=0 C=1",
// "A=7 B=9", "A=7 B=9 M=0".
inline QString CaseName(Circuit circuit, Inputs setting)
{
    if (!IsFourBit(circuit)) {
        const OneBit one = OneBit::of(setting);
        QString name = QStringLiteral("A=%1 B=%2").arg(one.a).arg(one.b);
        if (circuit == Circuit::FullSubtractor)
            name += QStringLiteral(" C=%1").arg(one.c);
        return name;
    }
    const FourBit four = FourBit::of(circuit, setting);
    QString name = QStringLiteral("A=%1 B=%2").arg(four.a).arg(four.b);
    if (circuit == Circuit::AddSub4)
        name += QStringLiteral(" M=%1").arg(int(four.subtract));
    return name;
}

// One row per circuit, in a column "circuit".
inline void AddCircuitRows()
{
    QTest::addColumn<Circuit>("circuit");
    for (Circuit circuit : kCircuits)
        QTest::newRow(CircuitName(circuit)) << circuit;
}

// ---- Exercise sets ---------------------------------------------------------------

// A set that has to load: on a fault the running test fails, naming the
// line and the fault, and there is no set (the caller's QVERIFY stops the test).
inline std::optional<logic::ExerciseSet> ReadSet(std::string_view text)
{
    auto read = logic::ReadExerciseSet(text);
    if (const auto* fault = std::get_if<logic::ReadFault>(&read)) {
        const QString why = QStringLiteral("the set does not load: line %1, fault %2 %3")
                                .arg(fault->Line)
                                .arg(int(fault->What.Kind))
                                .arg(QString::fromStdString(fault->What.Detail));
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
        return std::nullopt;
    }
    return std::get<logic::ExerciseSet>(std::move(read));
}

} // namespace oracle

Q_DECLARE_METATYPE(oracle::Circuit)
