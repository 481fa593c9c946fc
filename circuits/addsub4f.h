// SPDX-License-Identifier: MIT
// A 4-bit adder-subtractor: a control switch M chooses between A + B and A - B by
// inverting B through XOR gates and feeding the first carry input.
#pragma once

#include "circuitwindow.h"
#include "common.h"
#include "probes.h"

#include <array>
#include <memory>

class QLabel;
class TStringGrid;

namespace Ui {
class TfAddSub4f;
}

// The live schematic of the adder-subtractor: nine switches (A, B and the mode
// M), fourteen LEDs, the operation label and the result table. Clicks go to
// the unit routine addsub4f::OperateSwitch, which recomputes the whole circuit.
class TfAddSub4f : public TCircuitWindow
{
    Q_OBJECT

public:
    explicit TfAddSub4f(QWidget* parent = nullptr);
    ~TfAddSub4f() override;

    // The two controls OperateSwitch rewrites after every click.
    QLabel* laOperation() const;
    TStringGrid* sgSub() const;

    const TStatus<9>& switchStatus() const { return SwitchStatus; }
    const TStatus<14>& ledStatus() const { return LedStatus; }

protected:
    void FormActivate() override;

private:
    void FormCreate();
    void imSwitchA1Click();
    void imSwitchA2Click();
    void imSwitchA4Click();
    void imSwitchA8Click();
    void imSwitchB1Click();
    void imSwitchB2Click();
    void imSwitchB4Click();
    void imSwitchB8Click();
    void imSwitchMClick();
    void btCloseClick();
    void clickSwitch(int index);

    std::unique_ptr<Ui::TfAddSub4f> ui;
    TLeds<14> Leds{};
    TSwitches<9> Switches{};
    TStatus<9> SwitchStatus{};
    TStatus<14> LedStatus{};
};

// The one instance, created at start-up and kept until the program ends.
extern TfAddSub4f* fAddSub4f;

namespace addsub4f {

// Switch index order: A0..A3, B0..B3, M. All switches close 10 px downwards.
extern const std::array<TSwitchData, 9> SwitchTable;

// Flips switch N, redraws the switches, recomputes the four full adders
// (B xor M, carry in M) and shows the LEDs, the operation and the result table
// of fAddSub4f.
void OperateSwitch(std::span<const TSwitchData> SwitchTable, const TSwitches<9>& Switches,
                   TStatus<9>& SwitchStatus, const TLeds<14>& Leds, TStatus<14>& LedStatus, int N);

// The net of every wire and dot of the window, for the probes (addsub4f_nets.cpp).
extern const TNetTable NetTable;
// The level of every net of NetTable for the switch states A0..A3, B0..B3, M.
void NetLevels(const TStatus<9>& SwitchStatus, std::span<bool> Levels);

} // namespace addsub4f
