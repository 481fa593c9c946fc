// SPDX-License-Identifier: MIT
// Glitches: a level that a change of the switches sets on a net and undoes
// again before the circuit settles. Between the first and the last moment at
// which a net's level changes, the net holds levels it gives up again; a
// timing diagram hatches those moments.
#pragma once

#include "logic/netlist.h"

#include <cstdint>
#include <span>
#include <vector>

namespace logic {

// The level of `net` just before moment 0 of a change from the switch
// setting `before`, whose first moment is `first`: only the switched nets
// differ from it.
bool LevelBefore(const Netlist& circuit, Inputs before, const Levels& first, int net);

// For every net of `circuit`, bit t set where moment t of the change (from
// `before`, through `moments`, one gate delay apart) is a glitch. A change
// has at most 64 moments.
std::vector<std::uint64_t> Glitches(const Netlist& circuit, Inputs before,
                                    std::span<const Levels> moments);

} // namespace logic
