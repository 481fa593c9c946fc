// SPDX-License-Identifier: MIT
#include "subtractor1f.h"

#include "ui_subtractor1f.h"

TfSubtractor1f* fSubtractor1f = nullptr;

namespace {

// Open positions on the axis of travel; C closes to the right, A and B to the left.
constexpr TSwitchData SwitchTable[] = {
    {"SwitchA", 104, 108, 111, -1, 0},
    {"SwitchB", 173, 178, 179, -1, 0},
    {"SwitchC", 13, 33, 16, +1, 0},
};

} // namespace

TfSubtractor1f::TfSubtractor1f(QWidget* parent)
    : TCircuitWindow(parent), ui(std::make_unique<Ui::TfSubtractor1f>())
{
    // Registered before its controls exist, so that everything running
    // during construction already reaches the window through the global.
    fSubtractor1f = this;
    ui->setupUi(this);
    finishSetup();
    connect(ui->imSwitchA, &TClickArea::clicked, this, &TfSubtractor1f::imSwitchAClick);
    connect(ui->imSwitchB, &TClickArea::clicked, this, &TfSubtractor1f::imSwitchBClick);
    connect(ui->imSwitchC, &TClickArea::clicked, this, &TfSubtractor1f::imSwitchCClick);
    connect(ui->btClose, &QPushButton::clicked, this, &TfSubtractor1f::btCloseClick);
    FormCreate();
    new TProbes(this, subtractor1f::NetTable, [this](std::span<bool> Levels) {
        subtractor1f::NetLevels(StateA, StateB, StateC, Levels);
    });
}

TfSubtractor1f::~TfSubtractor1f()
{
    if (fSubtractor1f == this)
        fSubtractor1f = nullptr;
}

void TfSubtractor1f::FormCreate()
{
    Leds = {ui->shLedA,  ui->shLedB,  ui->shLedC,    ui->shLedC1,
            ui->shLedC2, ui->shLedC3, ui->shLedSout, ui->shLedCout};
    LedStatus.fill(false);
    ui->laC1->setText(QStringLiteral("C") + QString::fromUtf8(Subscripts[1]));
    ui->laC2->setText(QStringLiteral("C") + QString::fromUtf8(Subscripts[2]));
    ui->laC3->setText(QStringLiteral("C") + QString::fromUtf8(Subscripts[3]));
}

void TfSubtractor1f::FormActivate()
{
    StateA = false;
    StateB = false;
    StateC = false;
    SetSwitch(SwitchTable, ui->imSwitchA, ui->shSwitchA1, ui->shSwitchA2, StateA);
    SetSwitch(SwitchTable, ui->imSwitchB, ui->shSwitchB1, ui->shSwitchB2, StateB);
    SetSwitch(SwitchTable, ui->imSwitchC, ui->shSwitchC1, ui->shSwitchC2, StateC);
    LedStatus.fill(false);
    SetLeds(Leds, LedStatus);
}

void TfSubtractor1f::imSwitchAClick()
{
    StateA = !StateA;
    LedStatus[0] = StateA;
    SetSwitch(SwitchTable, ui->imSwitchA, ui->shSwitchA1, ui->shSwitchA2, StateA);
    UpdateCircuit();
}

void TfSubtractor1f::imSwitchBClick()
{
    StateB = !StateB;
    LedStatus[1] = StateB;
    SetSwitch(SwitchTable, ui->imSwitchB, ui->shSwitchB1, ui->shSwitchB2, StateB);
    UpdateCircuit();
}

void TfSubtractor1f::imSwitchCClick()
{
    StateC = !StateC;
    LedStatus[2] = StateC;
    SetSwitch(SwitchTable, ui->imSwitchC, ui->shSwitchC1, ui->shSwitchC2, StateC);
    UpdateCircuit();
}

void TfSubtractor1f::UpdateCircuit()
{
    FullSubtractor(StateA, StateB, StateC, LedStatus[3], LedStatus[4], LedStatus[5], LedStatus[6],
                   LedStatus[7]);
    SetLeds(Leds, LedStatus);
}

void TfSubtractor1f::btCloseClick()
{
    close();
}
