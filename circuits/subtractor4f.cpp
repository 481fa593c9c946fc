// SPDX-License-Identifier: MIT
#include "subtractor4f.h"

#include "shape.h"
#include "stringgrid.h"
#include "ui_subtractor4f.h"

#include <QtGlobal>

TfSubtractor4f* fSubtractor4f = nullptr;

namespace {

// The words of the block diagram (block-subtractor4.svg), which its picture
// shows translated. Each is one line of the picture, centred where the English
// one is centred.
[[maybe_unused]] const char* const kDiagramWords[] = {
    //: Block diagram, over the four inputs A₃…A₀; at most about 12 characters.
    QT_TRANSLATE_NOOP("TPicture", "Number A"),
    //: Block diagram, over the four inputs B₃…B₀; at most about 12 characters.
    QT_TRANSLATE_NOOP("TPicture", "Number B"),
    //: Block diagram, first line of "1's complement of B", beside the inverters; at most about
    //: 14 characters.
    QT_TRANSLATE_NOOP("TPicture", "1's complement"),
    //: Block diagram, second line of "1's complement of B".
    QT_TRANSLATE_NOOP("TPicture", "of B"),
    //: Block diagram, first line of "4-bit parallel binary adder" inside its box; at most about
    //: 24 characters.
    QT_TRANSLATE_NOOP("TPicture", "4-bit parallel"),
    //: Block diagram, second line of "4-bit parallel binary adder"; at most about 24 characters.
    QT_TRANSLATE_NOOP("TPicture", "binary adder"),
    //: Block diagram, under the outputs S₃…S₀; at most about 36 characters. The minus sign is
    //: U+2212.
    QT_TRANSLATE_NOOP("TPicture", "Result of the subtraction A − B"),
};

} // namespace

namespace subtractor4f {

const std::array<TSwitchData, 8> SwitchTable = {{
    {"SwitchA1", 512, 534, 514, 0, 1},
    {"SwitchA2", 378, 400, 380, 0, 1},
    {"SwitchA4", 246, 268, 248, 0, 1},
    {"SwitchA8", 112, 134, 114, 0, 1},
    {"SwitchB1", 577, 599, 579, 0, 1},
    {"SwitchB2", 444, 466, 446, 0, 1},
    {"SwitchB4", 310, 333, 313, 0, 1},
    {"SwitchB8", 177, 200, 180, 0, 1},
}};

void OperateSwitch(std::span<const TSwitchData> SwitchTable, const TSwitches<8>& Switches,
                   TStatus<8>& SwitchStatus, const TLeds<13>& Leds, TStatus<13>& LedStatus,
                   int Index)
{
    SwitchStatus[Index] = !SwitchStatus[Index];
    // From here on the circuit reads its inputs from the LEDs: A bit k at k,
    // B bit k at k + 4.
    LedStatus[Index] = SwitchStatus[Index];
    SetSwitches(SwitchTable, Switches, SwitchStatus);

    const std::span<const bool> A(LedStatus.data(), 4);
    const std::span<const bool> B(LedStatus.data() + 4, 4);
    const std::span<const bool> S(LedStatus.data() + 8, 4);

    // The carry input of bit 0 is tied to +Vs: A + not B + 1 = A - B.
    bool Carry = true;
    for (int k = 0; k < 4; ++k) {
        bool S1, C1, S2, C2, Sum, Cout;
        FullAdder(A[k], !B[k], Carry, S1, C1, S2, C2, Sum, Cout);
        LedStatus[k + 8] = Sum;
        Carry = Cout;
    }
    LedStatus[12] = Carry;
    SetLeds(Leds, LedStatus);

    TStringGrid* grid = fSubtractor4f->sgSub();
    for (int k = 0; k < 4; ++k) {
        grid->setCell(4 - k, 1, BitCell(A[k]));
        grid->setCell(4 - k, 2, BitCell(B[k]));
        grid->setCell(4 - k, 3, BitCell(S[k]));
    }

    TBits4 Result;
    for (int k = 0; k < 4; ++k)
        Result[3 - k] = S[k];
    const TBits4 Complement = TwosComplement(Result);
    for (int j = 0; j < 4; ++j)
        grid->setCell(j + 1, 4, BitCell(Complement[j]));

    const int NumA = BitsValue(A);
    const int NumB = BitsValue(B);
    int NumR = BitsValue(S);
    // A borrow out of the top bit (carry 0) makes the 4-bit sum a negative value.
    if (NumA < NumB)
        NumR -= 16;
    grid->setCell(5, 1, DecimalCell(NumA));
    grid->setCell(5, 2, DecimalCell(NumB));
    grid->setCell(5, 3, DecimalCell(NumR));
    // The two's-complement row has no decimal value, and the carry is shown on
    // its LED only.
}

} // namespace subtractor4f

using subtractor4f::OperateSwitch;
using subtractor4f::SwitchTable;

TfSubtractor4f::TfSubtractor4f(QWidget* parent)
    : TCircuitWindow(parent), ui(std::make_unique<Ui::TfSubtractor4f>())
{
    // Registered before its controls exist, so that everything running
    // during construction already reaches the window through the global.
    fSubtractor4f = this;
    ui->setupUi(this);
    finishSetup();
    connect(ui->imSwitchA1, &QAbstractButton::clicked, this, &TfSubtractor4f::imSwitchA1Click);
    connect(ui->imSwitchA2, &QAbstractButton::clicked, this, &TfSubtractor4f::imSwitchA2Click);
    connect(ui->imSwitchA4, &QAbstractButton::clicked, this, &TfSubtractor4f::imSwitchA4Click);
    connect(ui->imSwitchA8, &QAbstractButton::clicked, this, &TfSubtractor4f::imSwitchA8Click);
    connect(ui->imSwitchB1, &QAbstractButton::clicked, this, &TfSubtractor4f::imSwitchB1Click);
    connect(ui->imSwitchB2, &QAbstractButton::clicked, this, &TfSubtractor4f::imSwitchB2Click);
    connect(ui->imSwitchB4, &QAbstractButton::clicked, this, &TfSubtractor4f::imSwitchB4Click);
    connect(ui->imSwitchB8, &QAbstractButton::clicked, this, &TfSubtractor4f::imSwitchB8Click);
    connect(ui->btClose, &QPushButton::clicked, this, &TfSubtractor4f::btCloseClick);
    FormCreate();
    new TProbes(this, subtractor4f::NetTable,
                [this](std::span<bool> Levels) { subtractor4f::NetLevels(SwitchStatus, Levels); });
}

TfSubtractor4f::~TfSubtractor4f()
{
    if (fSubtractor4f == this)
        fSubtractor4f = nullptr;
}

TStringGrid* TfSubtractor4f::sgSub() const
{
    return ui->sgSub;
}

void TfSubtractor4f::FormCreate()
{
    Switches = {{
        {ui->imSwitchA1, ui->shSwitchA1a, ui->shSwitchA1b},
        {ui->imSwitchA2, ui->shSwitchA2a, ui->shSwitchA2b},
        {ui->imSwitchA4, ui->shSwitchA4a, ui->shSwitchA4b},
        {ui->imSwitchA8, ui->shSwitchA8a, ui->shSwitchA8b},
        {ui->imSwitchB1, ui->shSwitchB1a, ui->shSwitchB1b},
        {ui->imSwitchB2, ui->shSwitchB2a, ui->shSwitchB2b},
        {ui->imSwitchB4, ui->shSwitchB4a, ui->shSwitchB4b},
        {ui->imSwitchB8, ui->shSwitchB8a, ui->shSwitchB8b},
    }};
    SwitchStatus.fill(false);
    Leds = {ui->shLedA1, ui->shLedA2, ui->shLedA4,  ui->shLedA8, ui->shLedB1,
            ui->shLedB2, ui->shLedB4, ui->shLedB8,  ui->shLedS1, ui->shLedS2,
            ui->shLedS4, ui->shLedS8, ui->shLedCout};
    LedStatus.fill(false);

    SetBitCaptions(std::array{ui->laA1, ui->laA2, ui->laA4, ui->laA8}, QStringLiteral("A"));
    SetBitCaptions(std::array{ui->laB1, ui->laB2, ui->laB4, ui->laB8}, QStringLiteral("B"));
    SetBitCaptions(std::array{ui->laS1, ui->laS2, ui->laS4, ui->laS8}, QStringLiteral("S"));
}

void TfSubtractor4f::FormActivate()
{
    SwitchStatus.fill(false);
    SetSwitches(SwitchTable, Switches, SwitchStatus);
    LedStatus.fill(false);
    SetLeds(Leds, LedStatus);
    // A reopened window starts like a new one: no result of an earlier visit
    // beside open switches.
    ui->sgSub->clearCells();
}

void TfSubtractor4f::imSwitchA1Click()
{
    OperateSwitch(SwitchTable, Switches, SwitchStatus, Leds, LedStatus, 0);
}

void TfSubtractor4f::imSwitchA2Click()
{
    OperateSwitch(SwitchTable, Switches, SwitchStatus, Leds, LedStatus, 1);
}

void TfSubtractor4f::imSwitchA4Click()
{
    OperateSwitch(SwitchTable, Switches, SwitchStatus, Leds, LedStatus, 2);
}

void TfSubtractor4f::imSwitchA8Click()
{
    OperateSwitch(SwitchTable, Switches, SwitchStatus, Leds, LedStatus, 3);
}

void TfSubtractor4f::imSwitchB1Click()
{
    OperateSwitch(SwitchTable, Switches, SwitchStatus, Leds, LedStatus, 4);
}

void TfSubtractor4f::imSwitchB2Click()
{
    OperateSwitch(SwitchTable, Switches, SwitchStatus, Leds, LedStatus, 5);
}

void TfSubtractor4f::imSwitchB4Click()
{
    OperateSwitch(SwitchTable, Switches, SwitchStatus, Leds, LedStatus, 6);
}

void TfSubtractor4f::imSwitchB8Click()
{
    OperateSwitch(SwitchTable, Switches, SwitchStatus, Leds, LedStatus, 7);
}

void TfSubtractor4f::btCloseClick()
{
    close();
}
