// SPDX-License-Identifier: MIT
// The common behaviour of the four circuit windows: each shows one circuit
// model (circuitmodel.h) through its drawing, is opened modally, starts with
// every switch open each time it is opened, and closes only by its Close
// button, the close box or the system's close shortcut (not by Escape),
// never ending the program. Ctrl+C copies the window as a picture
// (copypicture.h).
//
// A window declares how its drawing shows the circuit (TCircuitDrawing); a
// click on a switch's click area operates that switch on the model, and every
// change of the model sets the switches and LEDs from it, then lets the
// window show the rest (ShowCircuit).
//
// The board's context menu (right click, the Menu key or Shift+F10) offers
// the window's actions with their shortcuts: zoom in, zoom out, 100 % and
// copy picture, the exercises (Ctrl+E, exercisewindow.h), and whatever a
// mode of the window adds to it: step mode (stepmode.h) watches a change
// travel through the gates.
#pragma once

#include "board/ledsandswitches.h"
#include "logic/exercisefile.h"
#include "model/circuitmodel.h"
#include "model/netnames.h"

#include <QDialog>

#include <memory>
#include <span>

class QLabel;
class QMenu;
class TExercisesWindow;
class TShape;
class TStepMode;
class TWiring;

// How a window's drawing shows its circuit. The arrays belong to the window.
struct TCircuitDrawing {
    // Open positions of the switches, in the order of Switches.
    std::span<const TSwitchData> SwitchTable;
    // The switches in the order of the netlist's inputs, and their states.
    std::span<const TSwitch> Switches;
    std::span<bool> SwitchStatus;
    // The LEDs, the net each one shows (LED k shows net LedNets[k]), and
    // whether each is lit.
    std::span<TShape* const> Leds;
    std::span<const int> LedNets;
    std::span<bool> LedStatus;
    // The net of every wire and dot, for the probes and step mode.
    std::span<const TNetWire> Wires;
    // The hint below the drawing; in step mode it says which moment shows.
    QLabel* Hint = nullptr;
};

// One click on switch Index: opens it if closed, closes it if open. The
// window's switches, LEDs and tables follow the circuit's change.
void OperateSwitch(TCircuitModel& Circuit, int Index);

class TCircuitWindow : public QDialog
{
    Q_OBJECT

public:
    ~TCircuitWindow() override;

    TCircuitModel* circuit() const { return m_circuit; }
    QMenu* boardMenu() const { return m_boardMenu; }
    TStepMode* stepMode() const { return m_stepMode; }

    // The window's exercises, made with the circuit's built-in set when first
    // asked for, and shown beside it; null while that set does not load,
    // which showing them says in a message.
    TExercisesWindow* exercises();
    void showExercises();
    // Puts `set` (read from the file `source`) in the window's exercises, in
    // place of the set they show, or makes them with it.
    void useExercises(logic::ExerciseSet set, const QString& source);

protected:
    TCircuitWindow(const logic::Netlist& netlist, QWidget* parent = nullptr);

    // Sets flags, fonts and position once the subclass has run setupUi, and
    // ties its drawing to the circuit.
    void finishSetup(const TCircuitDrawing& drawing);
    // Shows what the drawing shows besides switches and LEDs (a result
    // table, a caption); runs after every change of the circuit.
    virtual void ShowCircuit() {}
    // Covers `table` while the switches are held for a prediction: a whole
    // truth table beside the board would give every answer away.
    void coverWhileHeld(QWidget* table);

    // Opens every switch; runs on every opening.
    void FormActivate();

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showSwitchesAndLeds();
    // The hint's words in step mode: the moment shown, and whether the
    // circuit has settled there.
    void showStepState();
    // Tells the placement of the companions what they must not cover.
    void keepCompanionsClear();
    void makeBoardMenu();
    void copyPicture();
    void showHeld(bool held);
    void sayWhyHeld(int index);

    TCircuitModel* m_circuit;
    TCircuitDrawing m_drawing;
    std::unique_ptr<TWiring> m_wiring;
    QMenu* m_boardMenu = nullptr;
    bool m_switchesShown = false;
    QString m_hintText; // the hint's own words while step mode speaks there
    TExercisesWindow* m_exercises = nullptr;
    // Why the built-in set did not load, for the message.
    QString m_exercisesFault;
    TStepMode* m_stepMode = nullptr;
    QList<QWidget*> m_covers;
};
