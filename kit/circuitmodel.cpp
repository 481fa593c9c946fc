// SPDX-License-Identifier: MIT
#include "circuitmodel.h"

// Settles the circuit with every switch open, so levels are valid before any change; toggle goes
// through setInputs, which stores inputs and levels before announcing them.
TCircuitModel::TCircuitModel(const logic::Netlist& netlist, QObject* parent)
    : QObject(parent), m_netlist(netlist), m_levels(logic::Settle(netlist, 0))
{
}

void TCircuitModel::setInputs(logic::Inputs inputs)
{
    m_inputs = inputs;
    m_levels = logic::Settle(m_netlist, inputs);
    Q_EMIT changed();
}

void TCircuitModel::toggle(int Switch)
{
    Q_ASSERT(Switch >= 0 && Switch < switchCount());
    setInputs(m_inputs ^ (logic::Inputs(1) << Switch));
}
