// SPDX-License-Identifier: MIT
// The half-subtractor window: its switch table and LEDs.
#include "circuits/subtractor1h.h"

#include "logic/circuits.h"
#include "ui_subtractor1h.h"

#include <array>

namespace {

using namespace logic::half_subtractor;

// Open positions (left edges) of both switches; A closes to the right onto
// its contacts, B to the left onto its contacts.
constexpr std::array<TSwitchData, 2> SwitchTable = {{
    {"SwitchA", 13, 33, 16, +1, 0},
    {"SwitchB", 114, 119, 120, -1, 0},
}};

// The net each LED shows, in the order of Leds.
constexpr int LedNets[] = {A, B, D, C};

} // namespace

TfSubtractor1h::TfSubtractor1h(QWidget* parent)
    : TCircuitWindow(logic::HalfSubtractorCircuit, parent),
      ui(std::make_unique<Ui::TfSubtractor1h>())
{
    ui->setupUi(this);
    Switches = {{
        {ui->imSwitchA, ui->shSwitchA1, ui->shSwitchA2},
        {ui->imSwitchB, ui->shSwitchB1, ui->shSwitchB2},
    }};
    Leds = {ui->shLedA, ui->shLedB, ui->shLedD, ui->shLedC};
    finishSetup({SwitchTable, Switches, SwitchStatus, Leds, LedNets, LedStatus,
                 subtractor1h::NetTable.Wires, ui->Label6});
    coverWhileHeld(ui->StringGrid1);
    connect(ui->btClose, &QPushButton::clicked, this, &TfSubtractor1h::close);
}

TfSubtractor1h::~TfSubtractor1h() = default;
