// SPDX-License-Identifier: MIT
// The adder-subtractor window: its switch table, LEDs, operation caption and result table.
#include "circuits/addsub4f.h"

#include "board/stringgrid.h"
#include "circuitwindow/resultcells.h"
#include "layout/windowlayout.h"
#include "logic/bits.h"
#include "logic/circuits.h"
#include "ui_addsub4f.h"

#include <QCoreApplication>

namespace {

// The words of the block diagram (block-addsub4.svg), which its picture shows
// translated: the two lines inside each of the four adder boxes.
[[maybe_unused]] const char* const kDiagramWords[] = {
    //: Block diagram, first line inside each of the four small full-adder boxes; at most about
    //: 7 characters.
    QT_TRANSLATE_NOOP("TPicture", "Full"),
    //: Block diagram, second line inside each of the four small full-adder boxes; at most about
    //: 7 characters.
    QT_TRANSLATE_NOOP("TPicture", "Adder"),
};

} // namespace

namespace addsub4f {

const std::array<TSwitchData, 9> SwitchTable = {{
    {"SwitchA1", 512, 534, 514, 0, 1},
    {"SwitchA2", 378, 400, 380, 0, 1},
    {"SwitchA4", 246, 268, 248, 0, 1},
    {"SwitchA8", 112, 134, 114, 0, 1},
    {"SwitchB1", 577, 599, 579, 0, 1},
    {"SwitchB2", 444, 466, 446, 0, 1},
    {"SwitchB4", 310, 333, 313, 0, 1},
    {"SwitchB8", 177, 200, 180, 0, 1},
    {"SwitchM", 641, 663, 643, 0, 1},
}};

namespace {

// The operation captions, in the window's context: the caption for M = 0 is
// the same message as the one the window's description starts with.
QString additionCaption()
{
    //: Caption of the result table while M = 0 (open); the label takes the width of its text.
    return QCoreApplication::translate("TfAddSub4f", "4 bits binary ADDITION:");
}

QString subtractionCaption()
{
    //: Caption of the result table while M = 1 (closed); the label takes the width of its text.
    return QCoreApplication::translate("TfAddSub4f", "4 bits binary SUBTRACTION:");
}

void ShowOperation(QLabel* label, const QString& caption)
{
    // Most clicks keep the operation; sizing the label to its text is not free.
    if (label->text() == caption)
        return;
    label->setText(caption);
    label->adjustSize();
    FitLabelToText(label);
}

} // namespace

void ShowResult(QLabel& laOperation, TStringGrid& sgSub, const logic::Levels& levels)
{
    using namespace logic::four_bit;
    // M inverts B through the XOR gates and is the first carry in, so with M
    // closed the adders add the two's complement of B.
    const bool BitM = levels[M];
    ShowOperation(&laOperation, BitM ? subtractionCaption() : additionCaption());

    TStatus<4> A, B, S;
    TBits4 sum; // most significant first, as TwosComplement takes it
    for (int i = 0; i < 4; ++i) {
        A[i] = levels[A0 + i];
        B[i] = levels[B0 + i];
        S[i] = levels[S0 + i];
        sgSub.setCell(5 - i, 1, BitCell(A[i]));
        sgSub.setCell(5 - i, 2, BitCell(B[i]));
        sgSub.setCell(5 - i, 3, BitCell(S[i]));
        sum[3 - i] = S[i];
    }

    // The carry digit belongs to an addition only; in a subtraction the carry
    // out merely says that no borrow was needed.
    sgSub.setCell(1, 3, !BitM && levels[Cout] ? BitCell(true) : QString());

    const TBits4 complement = TwosComplement(sum);
    for (int j = 0; j < 4; ++j)
        sgSub.setCell(2 + j, 4, BitM ? BitCell(complement[j]) : QString());

    const int NumA = BitsValue(A);
    const int NumB = BitsValue(B);
    int NumR = BitsValue(S);
    if (BitM) {
        if (!levels[Cout])
            NumR -= 16; // the sum bits read as a negative two's-complement number
    } else {
        NumR += 16 * BoolToInt[levels[Cout]];
    }
    sgSub.setCell(6, 1, DecimalCell(NumA));
    sgSub.setCell(6, 2, DecimalCell(NumB));
    sgSub.setCell(6, 3, DecimalCell(NumR));
}

} // namespace addsub4f

namespace {

using namespace logic::four_bit;

// The net each LED shows, in the order of Leds.
constexpr int LedNets[] = {A0,     A0 + 1, A0 + 2, A0 + 3, B0,     B0 + 1, B0 + 2,
                           B0 + 3, S0,     S0 + 1, S0 + 2, S0 + 3, Cout,   M};

} // namespace

TfAddSub4f::TfAddSub4f(QWidget* parent)
    : TCircuitWindow(logic::AddSub4Circuit, parent), ui(std::make_unique<Ui::TfAddSub4f>())
{
    ui->setupUi(this);
    FormCreate();
    finishSetup({addsub4f::SwitchTable, Switches, SwitchStatus, Leds, LedNets, LedStatus,
                 addsub4f::NetTable.Wires, ui->Label18});
    connect(ui->btClose, &QPushButton::clicked, this, &TfAddSub4f::close);
}

TfAddSub4f::~TfAddSub4f() = default;

QLabel* TfAddSub4f::laOperation() const
{
    return ui->laOperation;
}

TStringGrid* TfAddSub4f::sgSub() const
{
    return ui->sgSub;
}

void TfAddSub4f::FormCreate()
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
        {ui->imSwitchM, ui->shSwitchMa, ui->shSwitchMb},
    }};
    Leds = {ui->shLedA1, ui->shLedA2, ui->shLedA4,   ui->shLedA8, ui->shLedB1,
            ui->shLedB2, ui->shLedB4, ui->shLedB8,   ui->shLedS1, ui->shLedS2,
            ui->shLedS4, ui->shLedS8, ui->shLedCout, ui->shLedM};

    SetBitCaptions(std::array{ui->laA1, ui->laA2, ui->laA4, ui->laA8}, QStringLiteral("A"));
    SetBitCaptions(std::array{ui->laB1, ui->laB2, ui->laB4, ui->laB8}, QStringLiteral("B"));
    SetBitCaptions(std::array{ui->laS1, ui->laS2, ui->laS4, ui->laS8}, QStringLiteral("S"));
}

void TfAddSub4f::ShowCircuit()
{
    addsub4f::ShowResult(*ui->laOperation, *ui->sgSub, circuit()->levels());
}
