// SPDX-License-Identifier: MIT
// A 1-bit full-subtractor: three switches, three AND gates, a three-input XOR and
// OR, eight LEDs, the truth table and the formulas beside the board.
#pragma once

#include "circuitwindow.h"

#include <memory>

namespace Ui {
class TfSubtractor1f;
}

class TfSubtractor1f : public TCircuitWindow
{
    Q_OBJECT

public:
    explicit TfSubtractor1f(QWidget* parent = nullptr);
    ~TfSubtractor1f() override;

protected:
    void FormActivate() override;

private:
    void btCloseClick();

    std::unique_ptr<Ui::TfSubtractor1f> ui;
};

// The one instance, created at start-up and kept until the program ends.
extern TfSubtractor1f* fSubtractor1f;
