// SPDX-License-Identifier: MIT
// The names a window shows for the nets of its circuit, and the table that
// ties each wire and dot of a window's drawing to its net. The probes, step
// mode and the timing diagram all read a window's wiring from that table.
#pragma once

#include "logic/netlist.h"

#include <QString>

#include <span>
#include <string_view>

// A net as the windows name it (see logic::Net).
using TNet = logic::Net;

// One wire or dot of a window description and the index of its net.
struct TNetWire {
    std::string_view Control;
    int Net;
};

// A window's nets, and every wire and dot control with the net it belongs to.
struct TNetTable {
    std::span<const TNet> Nets;
    std::span<const TNetWire> Wires;
};

// The name of a net in the program's language ("Carry into bit 2").
QString NetName(const TNet& net);
