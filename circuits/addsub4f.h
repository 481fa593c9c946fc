// SPDX-License-Identifier: MIT
// A 4-bit adder-subtractor: a control switch M chooses between A + B and A - B by
// inverting B through XOR gates and feeding the first carry input.
#pragma once

#include "circuitwindow.h"

#include <memory>

namespace Ui {
class TfAddSub4f;
}

class TfAddSub4f : public TCircuitWindow
{
    Q_OBJECT

public:
    explicit TfAddSub4f(QWidget* parent = nullptr);
    ~TfAddSub4f() override;

protected:
    void FormActivate() override;

private:
    void btCloseClick();

    std::unique_ptr<Ui::TfAddSub4f> ui;
};

// The one instance, created at start-up and kept until the program ends.
extern TfAddSub4f* fAddSub4f;
