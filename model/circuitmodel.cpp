// SPDX-License-Identifier: MIT
// The circuit model: settling on every change, and the moments of a change in step mode.
#include "model/circuitmodel.h"

#include <algorithm>

TCircuitModel::TCircuitModel(const logic::Netlist& netlist, QObject* parent)
    : QObject(parent), m_netlist(netlist), m_levels(logic::Settle(netlist, 0)), m_settled(m_levels)
{
}

void TCircuitModel::setInputs(logic::Inputs inputs)
{
    if (m_stepping) {
        // The change's last moment is where the circuit settles: worked out
        // once, by the propagation.
        beginChange(inputs);
        m_settled = m_change.moments.back();
        m_levels = m_change.moments.front();
    } else if (inputs != m_inputs) {
        m_settled = logic::Settle(m_netlist, inputs);
        m_levels = m_settled;
    }
    // Otherwise the circuit is settled at these inputs already (a window
    // opening with its switches open, an exercise starting from them).
    m_inputs = inputs;
    Q_EMIT changed();
}

void TCircuitModel::toggle(int index)
{
    Q_ASSERT(index >= 0 && index < switchCount());
    if (switchesHeld()) {
        Q_EMIT refused(index);
        return;
    }
    setInputs(m_inputs ^ (logic::Inputs(1) << index));
}

void TCircuitModel::holdSwitches(const QString& why)
{
    const bool held = switchesHeld();
    m_heldFor = why;
    if (held != switchesHeld())
        Q_EMIT heldChanged(switchesHeld());
}

void TCircuitModel::beginChange(logic::Inputs inputs)
{
    ++m_changeCount;
    // Moment 0 differs from the moment before only in the switched nets, and
    // the next change drives every switch anew: starting from moment 0 or
    // from the levels before it gives the same moments. So switches changed
    // before the student steps on make one change, switched together.
    if (m_moment > 0) {
        m_change.moments.resize(std::size_t(m_moment) + 1);
        if (m_change.before != m_change.after) {
            m_earlier.push_back(std::move(m_change));
            if (m_earlier.size() > std::size_t(kEarlierChanges))
                m_earlier.pop_front();
        }
        m_change = {m_inputs, inputs, {}};
    }
    // The circuit goes on from what it shows, settled or not.
    m_change.moments = logic::Propagate(m_netlist, m_levels, inputs);
    m_change.after = inputs;
    m_moment = 0;
}

void TCircuitModel::setStepping(bool on)
{
    if (on == m_stepping)
        return;
    m_stepping = on;
    ++m_changeCount;
    m_levels = m_settled;
    m_moment = 0;
    m_earlier.clear();
    m_change = {};
    if (on)
        m_change = {m_inputs, m_inputs, {m_settled}};
    Q_EMIT steppingChanged(on);
    Q_EMIT changed();
}

void TCircuitModel::setMoment(int moment)
{
    if (!m_stepping)
        return;
    moment = std::clamp(moment, 0, m_change.delays());
    if (moment == m_moment)
        return;
    m_moment = moment;
    m_levels = m_change.moments[std::size_t(moment)];
    Q_EMIT changed();
}
