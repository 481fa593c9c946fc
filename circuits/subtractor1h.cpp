// SPDX-License-Identifier: MIT
#include "subtractor1h.h"

#include "common.h"
#include "ui_subtractor1h.h"

#include <array>

TfSubtractor1h* fSubtractor1h = nullptr;

namespace {

// Open positions (left edges) of both switches; A closes to the right onto
// its contacts, B to the left onto its contacts.
constexpr std::array<TSwitchData, 2> SwitchTable = {{
    {"SwitchA", 13, 33, 16, +1, 0},
    {"SwitchB", 114, 119, 120, -1, 0},
}};

} // namespace

TfSubtractor1h::TfSubtractor1h(QWidget* parent)
    : TCircuitWindow(parent), ui(std::make_unique<Ui::TfSubtractor1h>())
{
    // Registered before its controls exist, so that everything running
    // during construction already reaches the window through the global.
    fSubtractor1h = this;
    ui->setupUi(this);
    finishSetup();
    connect(ui->imSwitchA, &TClickArea::clicked, this, &TfSubtractor1h::imSwitchAClick);
    connect(ui->imSwitchB, &TClickArea::clicked, this, &TfSubtractor1h::imSwitchBClick);
    connect(ui->btClose, &QPushButton::clicked, this, &TfSubtractor1h::btCloseClick);
    new TProbes(this, subtractor1h::NetTable, [this](std::span<bool> Levels) {
        subtractor1h::NetLevels(StateA, StateB, Levels);
    });
}

TfSubtractor1h::~TfSubtractor1h()
{
    if (fSubtractor1h == this)
        fSubtractor1h = nullptr;
}

void TfSubtractor1h::FormActivate()
{
    StateA = false;
    StateB = false;
    SetSwitch(SwitchTable, ui->imSwitchA, ui->shSwitchA1, ui->shSwitchA2, false);
    SetSwitch(SwitchTable, ui->imSwitchB, ui->shSwitchB1, ui->shSwitchB2, false);
    // The outputs are not computed here: with both inputs open they are dark.
    SetLed(ui->shLedA, false);
    SetLed(ui->shLedB, false);
    SetLed(ui->shLedD, false);
    SetLed(ui->shLedC, false);
}

void TfSubtractor1h::imSwitchAClick()
{
    StateA = !StateA;
    SetSwitch(SwitchTable, ui->imSwitchA, ui->shSwitchA1, ui->shSwitchA2, StateA);
    SetLed(ui->shLedA, StateA);
    ShowOutputs();
}

void TfSubtractor1h::imSwitchBClick()
{
    StateB = !StateB;
    SetSwitch(SwitchTable, ui->imSwitchB, ui->shSwitchB1, ui->shSwitchB2, StateB);
    SetLed(ui->shLedB, StateB);
    ShowOutputs();
}

void TfSubtractor1h::ShowOutputs()
{
    bool D = false;
    bool C = false;
    HalfSubtractor(StateA, StateB, D, C);
    SetLed(ui->shLedD, D);
    SetLed(ui->shLedC, C);
}

void TfSubtractor1h::btCloseClick()
{
    close();
}
