// SPDX-License-Identifier: MIT
// The 1-bit full-subtractor window.
#pragma once

#include "board/ledsandswitches.h"
#include "circuitwindow/circuitwindow.h"
#include "model/netnames.h"

#include <memory>

namespace Ui {
class TfSubtractor1f;
}

// A 1-bit full-subtractor as a live schematic: switches C, A and B put the
// supply on the inputs, three AND gates and a three-input XOR and OR form the
// borrow terms, the difference and the borrow out, and eight LEDs show every
// signal of its circuit model (logic::FullSubtractorCircuit) after each
// click. The truth table and the formulas stand beside the board and never
// change.
class TfSubtractor1f : public TCircuitWindow
{
    Q_OBJECT

public:
    explicit TfSubtractor1f(QWidget* parent = nullptr);
    ~TfSubtractor1f() override;

    // What the LEDs show, in the order of Leds: A, B, C, C1, C2, C3, D, Cout.
    const TStatus<8>& ledStatus() const { return LedStatus; }

private:
    void FormCreate();

    std::unique_ptr<Ui::TfSubtractor1f> ui;
    // Switches A, B and C.
    TSwitches<3> Switches{};
    TStatus<3> SwitchStatus{};
    TLeds<8> Leds{};
    TStatus<8> LedStatus{};
};

namespace subtractor1f {

// The net of every wire and dot of the window, for the probes (subtractor1f_nets.cpp).
extern const TNetTable NetTable;

} // namespace subtractor1f
