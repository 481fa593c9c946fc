// SPDX-License-Identifier: MIT
// A 4-bit subtractor made of four full adders fed with A and the inverted B and a
// carry input tied to +Vs, with the result as bits and decimals in a table.
#pragma once

#include "circuitwindow.h"

#include <memory>

namespace Ui {
class TfSubtractor4f;
}

class TfSubtractor4f : public TCircuitWindow
{
    Q_OBJECT

public:
    explicit TfSubtractor4f(QWidget* parent = nullptr);
    ~TfSubtractor4f() override;

protected:
    void FormActivate() override;

private:
    void btCloseClick();

    std::unique_ptr<Ui::TfSubtractor4f> ui;
};

// The one instance, created at start-up and kept until the program ends.
extern TfSubtractor4f* fSubtractor4f;
