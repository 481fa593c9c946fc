// SPDX-License-Identifier: MIT
// Step mode of a circuit window: the student watches a change travel through
// the gates, one gate delay at a time. Turned on and off from the board's
// context menu or by its shortcut; while it is on, the circuit model shows
// one moment of the latest change (circuitmodel.h), every wire, dot and gate
// lead shows its level, and a timing diagram window beside the circuit window
// (timingwindow.h) holds the controls and the traces. Step, Back, Play and
// Settle work from that window, from the board's menu and by their keys in
// either window. Closing the diagram window or the circuit window ends step
// mode; with it off the circuit window is exactly as without it.
//
// Nothing but the menu entry and its shortcut exists until step mode is
// first turned on.
#pragma once

#include "stepping/stepkeys.h"

#include <QObject>

#include <vector>

class QAction;
class QMenu;
class QShortcut;
class QTimer;
class TCircuitModel;
class TTimingWindow;
class TWiring;

class TStepMode : public QObject
{
    Q_OBJECT

public:
    // Offers step mode for `window` in its board menu; `wiring` gives the net
    // of every wire and dot of its drawing. Owned by the window, as is the
    // wiring.
    TStepMode(QWidget* window, TCircuitModel* circuit, const TWiring* wiring, QMenu* boardMenu);
    ~TStepMode() override;

    TCircuitModel* circuit() const { return m_circuit; }
    bool isOn() const;
    void setOn(bool on);

    void step();
    void back();
    // To the last moment, where the circuit has settled.
    void settle();
    // To moment 0 of the change.
    void restart();
    bool isPlaying() const { return m_playing; }
    // Play goes on one moment per tick until the circuit has settled; from
    // the settled moment it starts again at moment 0.
    void setPlaying(bool playing);
    int speed() const { return m_speed; }
    void setSpeed(int speed);

    // The menu entry that turns step mode on and off.
    QAction* toggleAction() const { return m_toggle; }
    // The timing diagram window, once step mode has been on.
    TTimingWindow* timingWindow() const { return m_timingWindow; }

Q_SIGNALS:
    void playingChanged(bool playing);
    void speedChanged(int speed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // Gives `window` the keys of Step, Back, Play, Settle and moment 0, and
    // of step mode itself (stepkeys.h).
    void addKeys(QWidget* window);
    // Shows or hides all of step mode as the circuit model enters or leaves it.
    void showStepMode(bool on);
    // Shows the moment the circuit model is at: every wire's level, and
    // which ways through the change are open.
    void showMoment();
    void tick();

    QWidget* m_window;
    TCircuitModel* m_circuit;
    const TWiring* m_wiring;
    QMenu* m_menu;
    QAction* m_toggle;
    bool m_built = false;
    std::vector<QAction*> m_stepActions; // shown in the menu while step mode is on
    QAction* m_stepAction = nullptr;
    QAction* m_backAction = nullptr;
    QAction* m_playAction = nullptr;
    QAction* m_settleAction = nullptr;
    std::vector<QShortcut*> m_keys; // the stepping keys, working only in step mode
    TTimingWindow* m_timingWindow = nullptr;
    QTimer* m_player = nullptr;
    bool m_playing = false;
    int m_speed = kDefaultSpeed;
};
