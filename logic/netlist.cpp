// SPDX-License-Identifier: MIT
// Settling a netlist, and stepping it one gate delay at a time.
#include "logic/netlist.h"

#include <cassert>

namespace logic {

namespace {

SettleCounts counted;

bool output(const Gate& gate, const Levels& levels)
{
    const int count = gate.inputCount();
    switch (gate.Kind) {
    case GateKind::Not:
        return !levels[std::size_t(gate.In[0])];
    case GateKind::And:
        for (int i = 0; i < count; ++i) {
            if (!levels[std::size_t(gate.In[std::size_t(i)])])
                return false;
        }
        return true;
    case GateKind::Or:
        for (int i = 0; i < count; ++i) {
            if (levels[std::size_t(gate.In[std::size_t(i)])])
                return true;
        }
        return false;
    case GateKind::Xor: {
        // Associative: two inputs at a time, in any order.
        bool odd = false;
        for (int i = 0; i < count; ++i)
            odd = odd != levels[std::size_t(gate.In[std::size_t(i)])];
        return odd;
    }
    }
    return false;
}

} // namespace

int Netlist::net(std::string_view id) const
{
    if (id == kCarryIn)
        return CarryIn;
    for (std::size_t i = 0; i < Nets.size(); ++i) {
        if (Nets[i].Id == id)
            return int(i);
    }
    return -1;
}

int Netlist::bus(std::string_view id) const
{
    for (std::size_t i = 0; i < Buses.size(); ++i) {
        if (Buses[i].Id == id)
            return int(i);
    }
    return -1;
}

int Netlist::value(const Bus& bus, const Levels& levels) const
{
    int value = 0;
    for (int k = 0; k < bus.Width; ++k)
        value |= int(levels[std::size_t(bus.Bits[std::size_t(k)])]) << k;
    return value;
}

Levels Drive(const Netlist& circuit, Levels levels, Inputs inputs)
{
    for (std::size_t k = 0; k < circuit.Inputs.size(); ++k)
        levels[std::size_t(circuit.Inputs[k])] = (inputs >> k) & 1U;
    if (circuit.Supply >= 0)
        levels.set(std::size_t(circuit.Supply));
    return levels;
}

Levels Step(const Netlist& circuit, const Levels& now)
{
    Levels next = now;
    for (const Gate& gate : circuit.Gates)
        next[std::size_t(gate.Out)] = output(gate, now);
    return next;
}

Levels Settle(const Netlist& circuit, Inputs inputs)
{
    ++counted.Settles;
    // The gates are in an order where each follows those that drive it, so
    // one pass that reads the levels just written settles the circuit.
    Levels levels = Drive(circuit, {}, inputs);
    for (const Gate& gate : circuit.Gates)
        levels[std::size_t(gate.Out)] = output(gate, levels);
    return levels;
}

std::vector<Levels> Propagate(const Netlist& circuit, const Levels& before, Inputs inputs)
{
    ++counted.Propagations;
    std::vector<Levels> moments{Drive(circuit, before, inputs)};
    // A circuit without feedback settles at the latest after as many delays
    // as it has gates in a row; the bound only guards against a netlist fault.
    for (std::size_t delay = 0; delay <= circuit.Gates.size(); ++delay) {
        Levels next = Step(circuit, moments.back());
        if (next == moments.back())
            return moments;
        moments.push_back(next);
    }
    assert(!"a netlist with feedback never settles");
    return moments;
}

SettleCounts CountedSettles()
{
    return counted;
}

} // namespace logic
