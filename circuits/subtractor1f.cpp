// SPDX-License-Identifier: MIT
// The full-subtractor window: its switch table, LEDs and captions.
#include "circuits/subtractor1f.h"

#include "logic/bits.h"
#include "logic/circuits.h"
#include "ui_subtractor1f.h"

namespace {

using namespace logic::full_subtractor;

// Open positions on the axis of travel; C closes to the right, A and B to the left.
constexpr TSwitchData SwitchTable[] = {
    {"SwitchA", 104, 108, 111, -1, 0},
    {"SwitchB", 173, 178, 179, -1, 0},
    {"SwitchC", 13, 33, 16, +1, 0},
};

// The net each LED shows, in the order of Leds.
constexpr int LedNets[] = {A, B, C, C1, C2, C3, Dout, Cout};

} // namespace

TfSubtractor1f::TfSubtractor1f(QWidget* parent)
    : TCircuitWindow(logic::FullSubtractorCircuit, parent),
      ui(std::make_unique<Ui::TfSubtractor1f>())
{
    ui->setupUi(this);
    FormCreate();
    finishSetup({SwitchTable, Switches, SwitchStatus, Leds, LedNets, LedStatus,
                 subtractor1f::NetTable.Wires, ui->Label7});
    coverWhileHeld(ui->StringGrid1);
    connect(ui->btClose, &QPushButton::clicked, this, &TfSubtractor1f::close);
}

TfSubtractor1f::~TfSubtractor1f() = default;

void TfSubtractor1f::FormCreate()
{
    Switches = {{
        {ui->imSwitchA, ui->shSwitchA1, ui->shSwitchA2},
        {ui->imSwitchB, ui->shSwitchB1, ui->shSwitchB2},
        {ui->imSwitchC, ui->shSwitchC1, ui->shSwitchC2},
    }};
    Leds = {ui->shLedA,  ui->shLedB,  ui->shLedC,    ui->shLedC1,
            ui->shLedC2, ui->shLedC3, ui->shLedSout, ui->shLedCout};
    ui->laC1->setText(QStringLiteral("C") + QString::fromUtf8(Subscripts[1]));
    ui->laC2->setText(QStringLiteral("C") + QString::fromUtf8(Subscripts[2]));
    ui->laC3->setText(QStringLiteral("C") + QString::fromUtf8(Subscripts[3]));
}
