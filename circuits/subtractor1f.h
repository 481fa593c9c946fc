// SPDX-License-Identifier: MIT
#pragma once

#include "circuitwindow.h"
#include "common.h"
#include "probes.h"

#include <memory>
#include <span>

namespace Ui {
class TfSubtractor1f;
}

// A 1-bit full-subtractor as a live schematic: switches C, A and B put the
// supply on the inputs, three AND gates and a three-input XOR and OR form the
// borrow terms, the difference and the borrow out, and eight LEDs show every
// signal after each click. The truth table and the formulas stand beside the
// board and never change.
class TfSubtractor1f : public TCircuitWindow
{
    Q_OBJECT

public:
    explicit TfSubtractor1f(QWidget* parent = nullptr);
    ~TfSubtractor1f() override;

    // What the LEDs should show, in the order of Leds: A, B, C, C1, C2, C3, D, Cout.
    const TStatus<8>& ledStatus() const { return LedStatus; }

protected:
    void FormActivate() override;

private:
    void FormCreate();
    void imSwitchAClick();
    void imSwitchBClick();
    void imSwitchCClick();
    void btCloseClick();
    // Recomputes the gates from the three inputs and redraws every LED.
    void UpdateCircuit();

    std::unique_ptr<Ui::TfSubtractor1f> ui;
    bool StateA = false;
    bool StateB = false;
    bool StateC = false;
    TLeds<8> Leds{};
    TStatus<8> LedStatus{};
};

// The one instance, created at start-up and kept until the program ends.
extern TfSubtractor1f* fSubtractor1f;

namespace subtractor1f {

// The net of every wire and dot of the window, for the probes (subtractor1f_nets.cpp).
extern const TNetTable NetTable;
// The level of every net of NetTable for the inputs A, B and C.
void NetLevels(bool A, bool B, bool C, std::span<bool> Levels);

} // namespace subtractor1f
