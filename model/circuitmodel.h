// SPDX-License-Identifier: MIT
// One circuit window's circuit as it is now: which switches are closed and
// the level of every net, settled once per change from the circuit's netlist.
// A change is announced once, by changed(); everything that shows the circuit
// (switches and LEDs, a result table, the probes) listens to it and reads the
// levels from here, so nothing computes the circuit a second time. Listeners
// run in no order that anyone may rely on: where one view needs another
// updated first, it updates that one itself (the timing diagram its table).
//
// In step mode the model also keeps the moments a change passes through, one
// gate delay apart, and levels() gives the moment the student looks at: a
// switch changes only its own net at moment 0, and stepping moves to the
// next moment until the circuit has settled. settledLevels() is always where
// the change ends. The last few changes are kept for comparison.
#pragma once

#include "logic/netlist.h"

#include <QObject>
#include <QString>

#include <deque>
#include <vector>

// One change of the switches in step mode and the moments it went through:
// moments[0] has only the switched nets changed, each next moment is one gate
// delay later, and the last is settled unless the next change began earlier.
struct TCircuitChange {
    logic::Inputs before = 0;
    logic::Inputs after = 0;
    std::vector<logic::Levels> moments;

    // The gate delays the change took to settle (or ran before the next one).
    int delays() const { return int(moments.size()) - 1; }
};

class TCircuitModel : public QObject
{
    Q_OBJECT

public:
    // How many changes before the current one step mode keeps.
    static constexpr int kEarlierChanges = 3;

    TCircuitModel(const logic::Netlist& netlist, QObject* parent = nullptr);

    const logic::Netlist& netlist() const { return m_netlist; }
    int switchCount() const { return int(m_netlist.Inputs.size()); }

    logic::Inputs inputs() const { return m_inputs; }
    bool isClosed(int index) const { return (m_inputs >> index) & 1U; }
    // The level of every net, by the netlist's net index: settled, or in step
    // mode the moment shown.
    const logic::Levels& levels() const { return m_levels; }
    bool level(int net) const { return m_levels[std::size_t(net)]; }
    // Where the circuit settles with the switches as they are.
    const logic::Levels& settledLevels() const { return m_settled; }

    // Sets every switch at once; announced even when nothing changes, so that
    // a window opening shows its circuit whatever it showed before.
    void setInputs(logic::Inputs inputs);
    // Opens a closed switch or closes an open one, as a click does; while
    // the switches are held it refuses, and says so with refused().
    void toggle(int index);

    // Holds the switches against clicks, `why` saying for what (an answer
    // that the circuit would give away); an empty `why` lets them go. The
    // program itself still sets them (setInputs).
    void holdSwitches(const QString& why);
    bool switchesHeld() const { return !m_heldFor.isEmpty(); }
    const QString& heldFor() const { return m_heldFor; }

    bool isStepping() const { return m_stepping; }
    // Entering step mode starts with the circuit settled, at moment 0 of no
    // change; leaving it shows the settled levels again.
    void setStepping(bool on);
    // The change being stepped through, and the moment of it shown.
    const TCircuitChange& change() const { return m_change; }
    int moment() const { return m_moment; }
    // Shows another moment of the change, clamped to its moments.
    void setMoment(int moment);
    // The changes before the current one, oldest first; a change whose
    // switches all went back to where they were is not kept.
    const std::deque<TCircuitChange>& earlierChanges() const { return m_earlier; }
    // Counts every new or amended change (not the moments shown), so that a
    // view can tell whether to redraw its history.
    int changeCount() const { return m_changeCount; }

Q_SIGNALS:
    void changed();
    void steppingChanged(bool on);
    void heldChanged(bool held);
    // A click on switch `index` while the switches are held.
    void refused(int index);

private:
    void beginChange(logic::Inputs inputs);

    const logic::Netlist& m_netlist;
    logic::Inputs m_inputs = 0;
    logic::Levels m_levels;
    logic::Levels m_settled;
    bool m_stepping = false;
    TCircuitChange m_change;
    int m_moment = 0;
    std::deque<TCircuitChange> m_earlier;
    int m_changeCount = 0;
    QString m_heldFor;
};
