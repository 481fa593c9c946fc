// SPDX-License-Identifier: MIT
#pragma once

#include "circuitwindow.h"
#include "common.h"
#include "probes.h"

#include <array>
#include <memory>
#include <span>

namespace Ui {
class TfSubtractor4f;
}

class TStringGrid;

// A 4-bit subtractor made of four full adders fed with A and the inverted B and a
// carry input tied to +Vs, with the result as bits and decimals in a table. The
// window holds the switch and LED states; a click hands them to OperateSwitch,
// which recomputes the whole chain and rewrites LEDs, switches and the table.
class TfSubtractor4f : public TCircuitWindow
{
    Q_OBJECT

public:
    explicit TfSubtractor4f(QWidget* parent = nullptr);
    ~TfSubtractor4f() override;

    // The result table, written by OperateSwitch through the global instance.
    TStringGrid* sgSub() const;
    const TStatus<8>& switchStatus() const { return SwitchStatus; }
    const TStatus<13>& ledStatus() const { return LedStatus; }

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
    void btCloseClick();

    std::unique_ptr<Ui::TfSubtractor4f> ui;
    TLeds<13> Leds{};
    TSwitches<8> Switches{};
    TStatus<8> SwitchStatus{};
    TStatus<13> LedStatus{};
};

// The one instance, created at start-up and kept until the program ends.
extern TfSubtractor4f* fSubtractor4f;

// The unit's own switch table and click routine; the adder-subtractor window
// has routines of the same names, hence the namespace.
namespace subtractor4f {

// Open positions (top edges) of the eight switches, A0..A3 then B0..B3; every
// switch closes by moving 10 px down.
extern const std::array<TSwitchData, 8> SwitchTable;

// One click on switch Index (0..7): flips it, recomputes A + not B + 1 through
// four full adders, lights the 13 LEDs and rewrites the result table of
// fSubtractor4f.
void OperateSwitch(std::span<const TSwitchData> SwitchTable, const TSwitches<8>& Switches,
                   TStatus<8>& SwitchStatus, const TLeds<13>& Leds, TStatus<13>& LedStatus,
                   int Index);

// The net of every wire and dot of the window, for the probes (subtractor4f_nets.cpp).
extern const TNetTable NetTable;
// The level of every net of NetTable for the switch states A0..A3, B0..B3.
void NetLevels(const TStatus<8>& SwitchStatus, std::span<bool> Levels);

} // namespace subtractor4f
