// SPDX-License-Identifier: MIT
// A 1-bit half-subtractor: two switches, an XOR gate, an inverter and an AND gate,
// with an LED on every input and output and the truth table beside the board.
// The two switch states are the whole circuit state; each click recomputes the
// difference and the borrow and sets the LEDs and switches from the states.
#pragma once

#include "circuitwindow.h"
#include "probes.h"

#include <memory>
#include <span>

namespace Ui {
class TfSubtractor1h;
}

class TfSubtractor1h : public TCircuitWindow
{
    Q_OBJECT

public:
    explicit TfSubtractor1h(QWidget* parent = nullptr);
    ~TfSubtractor1h() override;

protected:
    void FormActivate() override;

private:
    void imSwitchAClick();
    void imSwitchBClick();
    void btCloseClick();
    // Lights the output LEDs from both input states.
    void ShowOutputs();

    std::unique_ptr<Ui::TfSubtractor1h> ui;
    bool StateA = false;
    bool StateB = false;
};

// The one instance, created at start-up and kept until the program ends.
extern TfSubtractor1h* fSubtractor1h;

namespace subtractor1h {

// The net of every wire and dot of the window, for the probes (subtractor1h_nets.cpp).
extern const TNetTable NetTable;
// The level of every net of NetTable for the inputs A and B.
void NetLevels(bool A, bool B, std::span<bool> Levels);

} // namespace subtractor1h
