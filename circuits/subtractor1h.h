// SPDX-License-Identifier: MIT
// A 1-bit half-subtractor: two switches, an XOR gate, an inverter and an AND gate,
// with an LED on every input and output and the truth table beside the board.
#pragma once

#include "circuitwindow.h"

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

protected:
    void FormActivate() override;

private:
    void btCloseClick();

    std::unique_ptr<Ui::TfSubtractor1h> ui;
};

// The one instance, created at start-up and kept until the program ends.
extern TfSubtractor1h* fSubtractor1h;
