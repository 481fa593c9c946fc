// SPDX-License-Identifier: MIT
// A 1-bit half-subtractor: two switches, an XOR gate, an inverter and an AND gate,
// with an LED on every input and output and the truth table beside the board.
// The window shows its circuit model (logic::HalfSubtractorCircuit): a click
// flips a switch on the model, and the switches and LEDs follow the model.
#pragma once

#include "board/ledsandswitches.h"
#include "circuitwindow/circuitwindow.h"
#include "model/netnames.h"

#include <memory>

namespace Ui {
class TfSubtractor1h;
}

class TfSubtractor1h : public TCircuitWindow
{
    Q_OBJECT

public:
    explicit TfSubtractor1h(QWidget* parent = nullptr);
    ~TfSubtractor1h() override;

private:
    std::unique_ptr<Ui::TfSubtractor1h> ui;
    // Switches A and B; LEDs A, B, D and C.
    TSwitches<2> Switches{};
    TStatus<2> SwitchStatus{};
    TLeds<4> Leds{};
    TStatus<4> LedStatus{};
};

namespace subtractor1h {

// The net of every wire and dot of the window, for the probes (subtractor1h_nets.cpp).
extern const TNetTable NetTable;

} // namespace subtractor1h
