// SPDX-License-Identifier: MIT
// The 4-bit subtractor window: four full adders subtracting B from A.
#pragma once

#include "board/ledsandswitches.h"
#include "circuitwindow/circuitwindow.h"
#include "logic/netlist.h"
#include "model/netnames.h"

#include <array>
#include <memory>

namespace Ui {
class TfSubtractor4f;
}

class TStringGrid;

// A 4-bit subtractor made of four full adders fed with A and the inverted B and a
// carry input tied to +Vs, with the result as bits and decimals in a table. The
// window shows its circuit model (logic::Subtractor4Circuit): a click flips a
// switch on the model, and the switches, the 13 LEDs and the result table
// follow the model.
class TfSubtractor4f : public TCircuitWindow
{
    Q_OBJECT

public:
    explicit TfSubtractor4f(QWidget* parent = nullptr);
    ~TfSubtractor4f() override;

    TStringGrid* sgSub() const;
    const TStatus<8>& switchStatus() const { return SwitchStatus; }
    const TStatus<13>& ledStatus() const { return LedStatus; }

protected:
    void ShowCircuit() override;

private:
    void FormCreate();

    std::unique_ptr<Ui::TfSubtractor4f> ui;
    TLeds<13> Leds{};
    TSwitches<8> Switches{};
    TStatus<8> SwitchStatus{};
    TStatus<13> LedStatus{};
};

// The unit's own switch table and result table; the adder-subtractor window
// has tables of the same names, hence the namespace.
namespace subtractor4f {

// Open positions (top edges) of the eight switches, A0..A3 then B0..B3; every
// switch closes by moving 10 px down.
extern const std::array<TSwitchData, 8> SwitchTable;

// Writes the result table from the circuit's levels: the bits of A, B and the
// result, the result's two's complement, and the decimal values of A, B and
// the result (negative when a borrow leaves the top bit).
void ShowResult(TStringGrid& sgSub, const logic::Levels& levels);

// The net of every wire and dot of the window, for the probes (subtractor4f_nets.cpp).
extern const TNetTable NetTable;

} // namespace subtractor4f
