// SPDX-License-Identifier: MIT
// What a circuit is, apart from how it is drawn: its nets, the switches that
// drive some of them, the supply, and its gates, each reading nets and
// driving one. The four circuits of the program are data in this format
// (circuits.h); one routine settles any of them from its inputs, and another
// advances it by one gate delay, so that the windows, the probes, the
// stepping through the gate delays and the exercises all read the same
// levels.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace logic {

inline constexpr std::size_t kMaxNets = 64;
// The level of every net of a circuit, by net index: true is voltage, bit 1.
using Levels = std::bitset<kMaxNets>;
// The switches' states: bit k set while switch k is closed.
using Inputs = std::uint32_t;
inline constexpr int kMaxInputs = 32;

enum class GateKind : std::uint8_t { Not, And, Or, Xor };

// One gate: its kind, the net it drives, and the nets it reads (two or three
// for And, Or and Xor, one for Not; the rest are -1).
struct Gate {
    GateKind Kind;
    int Out;
    std::array<int, 3> In;

    constexpr int inputCount() const { return In[2] >= 0 ? 3 : In[1] >= 0 ? 2 : 1; }
};

constexpr Gate Not(int out, int in)
{
    return {GateKind::Not, out, {in, -1, -1}};
}
constexpr Gate And(int out, int a, int b, int c = -1)
{
    return {GateKind::And, out, {a, b, c}};
}
constexpr Gate Or(int out, int a, int b, int c = -1)
{
    return {GateKind::Or, out, {a, b, c}};
}
constexpr Gate Xor(int out, int a, int b, int c = -1)
{
    return {GateKind::Xor, out, {a, b, c}};
}

// A net: how exercises and tests name it (ASCII: "A0", "Carry2", "FA1.C1"),
// and how the windows show it (model/netnames.h): Text, marked with
// QT_TRANSLATE_NOOP("NetNames", ...), whose %1 is filled with Arg; a net that
// is a signal of the drawing has no Text, only its drawn name in Arg ("A₀",
// "Cout", "+Vs"), which reads the same in every language. A net inside a
// block of the drawing (a full adder's half sums and carries) has no wire.
struct Net {
    std::string_view Id;
    const char* Text;
    const char* Arg;
    bool Inside = false;
};

// Nets read together as a number, least significant bit first ("A", "S").
struct Bus {
    std::string_view Id;
    std::array<int, 4> Bits;
    int Width;

    std::span<const int> bits() const { return {Bits.data(), std::size_t(Width)}; }
};

// The name of the carry into bit 0, as the drawing labels it.
inline constexpr std::string_view kCarryIn = "Cin";

struct Netlist {
    std::string_view Id;
    std::span<const Net> Nets;
    // The net each switch drives, in the order of the window's switches.
    std::span<const int> Inputs;
    // The net tied to the supply (always 1), or -1.
    int Supply;
    // Every gate after the gates that drive its inputs.
    std::span<const Gate> Gates;
    std::span<const Bus> Buses;
    // The net that carries into bit 0 of a 4-bit circuit, which the drawing
    // labels Cin (kCarryIn); -1 where there is none.
    int CarryIn = -1;

    // The index of the net or bus with that id; -1 if there is none. The
    // carry into bit 0 answers to kCarryIn too.
    int net(std::string_view id) const;
    int bus(std::string_view id) const;
    // The number a bus shows, read unsigned.
    int value(const Bus& bus, const Levels& levels) const;
};

// The levels with the switches and the supply as `inputs` set them, every
// other net as in `levels`: the moment an input changes.
Levels Drive(const Netlist& circuit, Levels levels, Inputs inputs);
// Every gate output one gate delay later: each gate reads the levels of now.
Levels Step(const Netlist& circuit, const Levels& now);
// The levels once everything has settled.
Levels Settle(const Netlist& circuit, Inputs inputs);
// The moments after the inputs change from the settled state `before` to
// `inputs`: moment 0 has only the driven nets changed, each next one is a
// gate delay later, and the last is the first settled one. Its size less
// one is the number of delays the circuit takes to settle.
std::vector<Levels> Propagate(const Netlist& circuit, const Levels& before, Inputs inputs);

// How often a settled state has been worked out in this process: by Settle,
// and by Propagate, whose last moment is one. For tests and benchmarks, so
// that a path which computes the same circuit twice shows in a count; the
// counting costs an increment.
struct SettleCounts {
    std::uint64_t Settles = 0;
    std::uint64_t Propagations = 0;

    std::uint64_t total() const { return Settles + Propagations; }
};
SettleCounts CountedSettles();

} // namespace logic
