// SPDX-License-Identifier: MIT
// A 4-bit adder-subtractor: a control switch M chooses between A + B and A - B by
// inverting B through XOR gates and feeding the first carry input.
#pragma once

#include "board/ledsandswitches.h"
#include "circuitwindow/circuitwindow.h"
#include "logic/netlist.h"
#include "model/netnames.h"

#include <array>
#include <memory>

class QLabel;
class TStringGrid;

namespace Ui {
class TfAddSub4f;
}

// The live schematic of the adder-subtractor: nine switches (A, B and the mode
// M), fourteen LEDs, the operation label and the result table, all showing
// the window's circuit model (logic::AddSub4Circuit).
class TfAddSub4f : public TCircuitWindow
{
    Q_OBJECT

public:
    explicit TfAddSub4f(QWidget* parent = nullptr);
    ~TfAddSub4f() override;

    // The operation's caption and the result table, rewritten after every change.
    QLabel* laOperation() const;
    TStringGrid* sgSub() const;

    const TStatus<9>& switchStatus() const { return SwitchStatus; }
    const TStatus<14>& ledStatus() const { return LedStatus; }

protected:
    void ShowCircuit() override;

private:
    void FormCreate();

    std::unique_ptr<Ui::TfAddSub4f> ui;
    TLeds<14> Leds{};
    TSwitches<9> Switches{};
    TStatus<9> SwitchStatus{};
    TStatus<14> LedStatus{};
};

namespace addsub4f {

// Switch index order: A0..A3, B0..B3, M. All switches close 10 px downwards.
extern const std::array<TSwitchData, 9> SwitchTable;

// Shows the operation M chooses and writes the result table from the
// circuit's levels: the bits of A, B and the result (with the carry digit of
// an addition), the result's two's complement in a subtraction, and the
// decimal values.
void ShowResult(QLabel& laOperation, TStringGrid& sgSub, const logic::Levels& levels);

// The net of every wire and dot of the window, for the probes (addsub4f_nets.cpp).
extern const TNetTable NetTable;

} // namespace addsub4f
