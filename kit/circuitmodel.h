// SPDX-License-Identifier: MIT
// One circuit window's circuit as it is now: which switches are closed and
// the level of every net, settled once per change from the circuit's netlist.
// A change is announced once, by changed(); everything that shows the circuit
// (switches and LEDs, a result table, the probes) listens to it and reads the
// levels from here, so nothing computes the circuit a second time.
#pragma once

#include "netlist.h"

#include <QObject>

class TCircuitModel : public QObject
{
    Q_OBJECT

public:
    TCircuitModel(const logic::Netlist& netlist, QObject* parent = nullptr);

    const logic::Netlist& netlist() const { return m_netlist; }
    int switchCount() const { return int(m_netlist.Inputs.size()); }

    logic::Inputs inputs() const { return m_inputs; }
    bool isClosed(int Switch) const { return (m_inputs >> Switch) & 1U; }
    // The level of every net, by the netlist's net index.
    const logic::Levels& levels() const { return m_levels; }
    bool level(int net) const { return m_levels[std::size_t(net)]; }

    // Sets every switch at once; announced even when nothing changes, so that
    // a window opening shows its circuit whatever it showed before.
    void setInputs(logic::Inputs inputs);
    // Opens a closed switch or closes an open one.
    void toggle(int Switch);

Q_SIGNALS:
    void changed();

private:
    const logic::Netlist& m_netlist;
    logic::Inputs m_inputs = 0;
    logic::Levels m_levels;
};
