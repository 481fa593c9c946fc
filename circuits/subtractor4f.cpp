// SPDX-License-Identifier: MIT
// The 4-bit subtractor window: its switch table, LEDs and result table.
#include "circuits/subtractor4f.h"

#include "board/stringgrid.h"
#include "circuitwindow/resultcells.h"
#include "logic/bits.h"
#include "logic/circuits.h"
#include "ui_subtractor4f.h"

#include <QtGlobal>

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

void ShowResult(TStringGrid& sgSub, const logic::Levels& levels)
{
    using namespace logic::four_bit;
    TStatus<4> A, B, S;
    for (int k = 0; k < 4; ++k) {
        A[k] = levels[A0 + k];
        B[k] = levels[B0 + k];
        S[k] = levels[S0 + k];
        sgSub.setCell(4 - k, 1, BitCell(A[k]));
        sgSub.setCell(4 - k, 2, BitCell(B[k]));
        sgSub.setCell(4 - k, 3, BitCell(S[k]));
    }

    TBits4 Result;
    for (int k = 0; k < 4; ++k)
        Result[3 - k] = S[k];
    const TBits4 Complement = TwosComplement(Result);
    for (int j = 0; j < 4; ++j)
        sgSub.setCell(j + 1, 4, BitCell(Complement[j]));

    const int NumA = BitsValue(A);
    const int NumB = BitsValue(B);
    int NumR = BitsValue(S);
    // A borrow out of the top bit (carry 0) makes the 4-bit sum a negative value.
    if (!levels[Cout])
        NumR -= 16;
    sgSub.setCell(5, 1, DecimalCell(NumA));
    sgSub.setCell(5, 2, DecimalCell(NumB));
    sgSub.setCell(5, 3, DecimalCell(NumR));
    // The two's-complement row has no decimal value, and the carry is shown on
    // its LED only.
}

} // namespace subtractor4f

namespace {

using namespace logic::four_bit;

// The net each LED shows, in the order of Leds.
constexpr int LedNets[] = {A0,     A0 + 1, A0 + 2, A0 + 3, B0,     B0 + 1, B0 + 2,
                           B0 + 3, S0,     S0 + 1, S0 + 2, S0 + 3, Cout};

} // namespace

TfSubtractor4f::TfSubtractor4f(QWidget* parent)
    : TCircuitWindow(logic::Subtractor4Circuit, parent), ui(std::make_unique<Ui::TfSubtractor4f>())
{
    ui->setupUi(this);
    FormCreate();
    finishSetup({subtractor4f::SwitchTable, Switches, SwitchStatus, Leds, LedNets, LedStatus,
                 subtractor4f::NetTable.Wires, ui->Label18});
    connect(ui->btClose, &QPushButton::clicked, this, &TfSubtractor4f::close);
}

TfSubtractor4f::~TfSubtractor4f() = default;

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
    Leds = {ui->shLedA1, ui->shLedA2, ui->shLedA4,  ui->shLedA8, ui->shLedB1,
            ui->shLedB2, ui->shLedB4, ui->shLedB8,  ui->shLedS1, ui->shLedS2,
            ui->shLedS4, ui->shLedS8, ui->shLedCout};

    SetBitCaptions(std::array{ui->laA1, ui->laA2, ui->laA4, ui->laA8}, QStringLiteral("A"));
    SetBitCaptions(std::array{ui->laB1, ui->laB2, ui->laB4, ui->laB8}, QStringLiteral("B"));
    SetBitCaptions(std::array{ui->laS1, ui->laS2, ui->laS4, ui->laS8}, QStringLiteral("S"));
}

void TfSubtractor4f::ShowCircuit()
{
    subtractor4f::ShowResult(*ui->sgSub, circuit()->levels());
}
