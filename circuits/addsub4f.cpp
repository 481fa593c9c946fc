// SPDX-License-Identifier: MIT
#include "addsub4f.h"

#include "ui_addsub4f.h"
#include "windowlayout.h"

#include <QCoreApplication>

TfAddSub4f* fAddSub4f = nullptr;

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

constexpr int kSwitchM = 8;
constexpr int kLedCout = 12;
constexpr int kLedM = 13;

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

void OperateSwitch(std::span<const TSwitchData> SwitchTable, const TSwitches<9>& Switches,
                   TStatus<9>& SwitchStatus, const TLeds<14>& Leds, TStatus<14>& LedStatus, int N)
{
    SwitchStatus[N] = !SwitchStatus[N];
    if (N == kSwitchM)
        LedStatus[kLedM] = SwitchStatus[kSwitchM];
    else
        LedStatus[N] = SwitchStatus[N];
    SetSwitches(SwitchTable, Switches, SwitchStatus);
    ShowOperation(fAddSub4f->laOperation(),
                  SwitchStatus[kSwitchM] ? subtractionCaption() : additionCaption());

    // M inverts B through the XOR gates and is the first carry in, so with M
    // closed the adders add the two's complement of B.
    const bool M = LedStatus[kLedM];
    bool carry = M;
    for (int i = 0; i < 4; ++i) {
        bool S1, C1, S2, C2;
        FullAdder(LedStatus[i], LedStatus[4 + i] != M, carry, S1, C1, S2, C2, LedStatus[8 + i],
                  carry);
    }
    LedStatus[kLedCout] = carry;
    SetLeds(Leds, LedStatus);

    TStringGrid* table = fAddSub4f->sgSub();
    TBits4 sum; // most significant first, as TwosComplement takes it
    for (int i = 0; i < 4; ++i) {
        table->setCell(5 - i, 1, BitCell(LedStatus[i]));
        table->setCell(5 - i, 2, BitCell(LedStatus[4 + i]));
        table->setCell(5 - i, 3, BitCell(LedStatus[8 + i]));
        sum[3 - i] = LedStatus[8 + i];
    }

    // The carry digit belongs to an addition only; in a subtraction the carry
    // out merely says that no borrow was needed.
    table->setCell(1, 3, !M && LedStatus[kLedCout] ? BitCell(true) : QString());

    const TBits4 complement = TwosComplement(sum);
    for (int j = 0; j < 4; ++j)
        table->setCell(2 + j, 4, M ? BitCell(complement[j]) : QString());

    const std::span<const bool> leds(LedStatus);
    const int A = BitsValue(leds.subspan(0, 4));
    const int B = BitsValue(leds.subspan(4, 4));
    int R = BitsValue(leds.subspan(8, 4));
    if (M) {
        if (A < B)
            R -= 16; // the sum bits read as a negative two's-complement number
    } else {
        R += 16 * BoolToInt[LedStatus[kLedCout]];
    }
    table->setCell(6, 1, DecimalCell(A));
    table->setCell(6, 2, DecimalCell(B));
    table->setCell(6, 3, DecimalCell(R));
}

} // namespace addsub4f

TfAddSub4f::TfAddSub4f(QWidget* parent)
    : TCircuitWindow(parent), ui(std::make_unique<Ui::TfAddSub4f>())
{
    // Registered before its controls exist, so that everything running
    // during construction already reaches the window through the global.
    fAddSub4f = this;
    ui->setupUi(this);
    finishSetup();
    connect(ui->imSwitchA1, &TClickArea::clicked, this, &TfAddSub4f::imSwitchA1Click);
    connect(ui->imSwitchA2, &TClickArea::clicked, this, &TfAddSub4f::imSwitchA2Click);
    connect(ui->imSwitchA4, &TClickArea::clicked, this, &TfAddSub4f::imSwitchA4Click);
    connect(ui->imSwitchA8, &TClickArea::clicked, this, &TfAddSub4f::imSwitchA8Click);
    connect(ui->imSwitchB1, &TClickArea::clicked, this, &TfAddSub4f::imSwitchB1Click);
    connect(ui->imSwitchB2, &TClickArea::clicked, this, &TfAddSub4f::imSwitchB2Click);
    connect(ui->imSwitchB4, &TClickArea::clicked, this, &TfAddSub4f::imSwitchB4Click);
    connect(ui->imSwitchB8, &TClickArea::clicked, this, &TfAddSub4f::imSwitchB8Click);
    connect(ui->imSwitchM, &TClickArea::clicked, this, &TfAddSub4f::imSwitchMClick);
    connect(ui->btClose, &QPushButton::clicked, this, &TfAddSub4f::btCloseClick);
    FormCreate();
    new TProbes(this, addsub4f::NetTable,
                [this](std::span<bool> Levels) { addsub4f::NetLevels(SwitchStatus, Levels); });
}

TfAddSub4f::~TfAddSub4f()
{
    if (fAddSub4f == this)
        fAddSub4f = nullptr;
}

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
    SwitchStatus.fill(false);
    Leds = {ui->shLedA1, ui->shLedA2, ui->shLedA4,   ui->shLedA8, ui->shLedB1,
            ui->shLedB2, ui->shLedB4, ui->shLedB8,   ui->shLedS1, ui->shLedS2,
            ui->shLedS4, ui->shLedS8, ui->shLedCout, ui->shLedM};
    LedStatus.fill(false);

    SetBitCaptions(std::array{ui->laA1, ui->laA2, ui->laA4, ui->laA8}, QStringLiteral("A"));
    SetBitCaptions(std::array{ui->laB1, ui->laB2, ui->laB4, ui->laB8}, QStringLiteral("B"));
    SetBitCaptions(std::array{ui->laS1, ui->laS2, ui->laS4, ui->laS8}, QStringLiteral("S"));
}

void TfAddSub4f::FormActivate()
{
    SwitchStatus.fill(false);
    SetSwitches(addsub4f::SwitchTable, Switches, SwitchStatus);
    LedStatus.fill(false);
    SetLeds(Leds, LedStatus);

    // A new visit starts as a fresh addition rather than showing the last
    // visit's caption and results beside switches that are all open again.
    addsub4f::ShowOperation(ui->laOperation, addsub4f::additionCaption());
    ui->sgSub->clearCells();
}

void TfAddSub4f::clickSwitch(int index)
{
    addsub4f::OperateSwitch(addsub4f::SwitchTable, Switches, SwitchStatus, Leds, LedStatus, index);
}

void TfAddSub4f::imSwitchA1Click()
{
    clickSwitch(0);
}

void TfAddSub4f::imSwitchA2Click()
{
    clickSwitch(1);
}

void TfAddSub4f::imSwitchA4Click()
{
    clickSwitch(2);
}

void TfAddSub4f::imSwitchA8Click()
{
    clickSwitch(3);
}

void TfAddSub4f::imSwitchB1Click()
{
    clickSwitch(4);
}

void TfAddSub4f::imSwitchB2Click()
{
    clickSwitch(5);
}

void TfAddSub4f::imSwitchB4Click()
{
    clickSwitch(6);
}

void TfAddSub4f::imSwitchB8Click()
{
    clickSwitch(7);
}

void TfAddSub4f::imSwitchMClick()
{
    clickSwitch(8);
}

void TfAddSub4f::btCloseClick()
{
    close();
}
