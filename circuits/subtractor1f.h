// SPDX-License-Identifier: MIT
#pragma once

#include "circuitwindow.h"
#include "common.h"

#include <memory>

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
