// SPDX-License-Identifier: MIT
// Finding the glitches of a change, net by net.
#include "logic/glitches.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace logic {

bool LevelBefore(const Netlist& circuit, Inputs before, const Levels& first, int net)
{
    const auto inputs = circuit.Inputs;
    const auto input = std::find(inputs.begin(), inputs.end(), net);
    // A net's position in Inputs is its bit in `before`: position 2 reads bit 2, so 0b100 gives
    // true.
    if (input != inputs.end())
        return (before >> (input - inputs.begin())) & 1U;
    // No gate has reacted yet at moment 0, so an unswitched net still has its old level there.
    return first[std::size_t(net)];
}

std::vector<std::uint64_t> Glitches(const Netlist& circuit, Inputs before,
                                    std::span<const Levels> moments)
{
    std::vector<std::uint64_t> glitches(circuit.Nets.size(), 0);
    assert(moments.size() <= 64);
    const int last = int(moments.size()) - 1;
    for (std::size_t net = 0; net < glitches.size(); ++net) {
        // The moments at which the level changes.
        int firstChange = -1;
        int lastChange = -1;
        // `moments` must not be empty here, as front() needs a first moment.
        bool previous = LevelBefore(circuit, before, moments.front(), int(net));
        for (int t = 0; t <= last; ++t) {
            const bool level = moments[std::size_t(t)][net];
            if (level != previous) {
                if (firstChange < 0)
                    firstChange = t;
                lastChange = t;
            }
            previous = level;
        }
        // The last change sets the level that stays, so its moment is excluded: 0 before, then 0,
        // 1, 0, 0 changes at 1 and 2 and sets bit 1 alone. Without a change t starts at -1 and
        // nothing is set.
        for (int t = firstChange; t >= 0 && t < lastChange; ++t)
            glitches[net] |= std::uint64_t(1) << t;
    }
    return glitches;
}

} // namespace logic
