// SPDX-License-Identifier: MIT
#include "common.h"

#include "shape.h"
#include "zoom.h"

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <cstdlib>

// Computes adder and subtractor signals from plain bools, turns bit arrays into numbers and text,
// and shows states on labels, LEDs and switch parts. The arithmetic functions keep no state and
// return intermediate signals as well as results through reference parameters. FullAdder chains
// two HalfAdder calls; SetLeds and SetSwitches pair widgets with states by index and pass each
// pair to SetLed or SetSwitch.
void HalfAdder(bool A, bool B, bool& S, bool& C)
{
    S = A != B;
    C = A && B;
}

void FullAdder(bool A, bool B, bool Cin, bool& S1, bool& C1, bool& S2, bool& C2, bool& S,
               bool& Cout)
{
    HalfAdder(A, B, S1, C1);
    HalfAdder(Cin, S1, S2, C2);
    S = S2;
    // Both carries are never true together: C1 needs A and B true, which makes S1 false and so C2
    // false.
    Cout = C1 || C2;
}

void HalfSubtractor(bool A, bool B, bool& D, bool& C)
{
    D = A != B;
    C = !A && B;
}

void FullSubtractor(bool A, bool B, bool C, bool& C1, bool& C2, bool& C3, bool& D, bool& Cout)
{
    C1 = !A && B;
    C2 = !A && C;
    C3 = B && C;
    D = (A != B) != C;
    // A = 0, B = 1, C = 1 gives D = 0 and Cout = 1: 0 - 1 - 1 = 0 - 2.
    Cout = C1 || C2 || C3;
}

TBits4 TwosComplement(const TBits4& Bits)
{
    TBits4 inverted;
    for (std::size_t i = 0; i < Bits.size(); ++i)
        inverted[i] = !Bits[i];

    TBits4 result{};
    int carry = 1;
    // Index 0 is the top bit here, so the carry runs from the last element down: 0011 inverts to
    // 1100 and becomes 1101, while 0000 stays 0000.
    for (std::size_t i = Bits.size(); i-- > 0;) {
        int sum = BoolToInt[inverted[i]] + carry;
        if (sum > 1)
            sum = 0;
        else
            carry = 0;
        result[i] = sum == 1;
    }
    return result; // the carry out of the top bit is dropped
}

// Index 0 weighs 1, the reverse of TwosComplement's order: {true, false, true, true} gives 1 + 4 +
// 8 = 13; an empty span gives 0.
int BitsValue(std::span<const bool> Bits)
{
    int value = 0;
    for (std::size_t k = 0; k < Bits.size(); ++k)
        value += BoolToInt[Bits[k]] << k;
    return value;
}

QString BitCell(bool Bit)
{
    return Bit ? QStringLiteral(" 1") : QStringLiteral(" 0");
}

QString DecimalCell(int Value)
{
    return QString::number(Value).rightJustified(4, QLatin1Char(' '));
}

void SetBitCaptions(std::span<QLabel* const> Labels, const QString& Letter)
{
    for (std::size_t bit = 0; bit < Labels.size(); ++bit)
        Labels[bit]->setText(Letter + QString::fromUtf8(Subscripts[bit]));
}

void SetLed(TShape* Led, bool On)
{
    Led->setBrushStyle(On ? Qt::SolidPattern : Qt::DiagCrossPattern);
}

void SetLeds(std::span<TShape* const> Leds, std::span<const bool> Status)
{
    Q_ASSERT(Status.size() >= Leds.size());
    for (std::size_t i = 0; i < Leds.size(); ++i)
        SetLed(Leds[i], Status[i]);
}

void SetSwitch(std::span<const TSwitchData> SwitchTable, QWidget* Image, QWidget* Bar1,
               QWidget* Bar2, bool On)
{
    const QString name = Image->objectName().mid(2);
    const TSwitchData* row = nullptr;
    for (const TSwitchData& candidate : SwitchTable) {
        if (name == QLatin1StringView(candidate.Name.data(), qsizetype(candidate.Name.size())))
            row = &candidate;
    }
    Q_ASSERT_X(row, "SetSwitch", "a click area without a row in its switch table");
    if (!row)
        return;

    // A click area that is a button tells keyboard and screen-reader users
    // whether its switch is closed.
    if (auto* button = qobject_cast<QAbstractButton*>(Image))
        button->setChecked(On);

    // The table is in layout pixels; the parts are placed at the window's zoom.
    const int step = On ? 10 : 0;
    // Positions count from the table's home, not from where the part stands, so repeated calls do
    // not add up: home 40 with StepX 1 gives 50 when on, 40 when off.
    const auto place = [&](QWidget* part, int home) {
        const QPoint at = LayoutPosition(part);
        if (row->StepX != 0)
            MoveInLayout(part, QPoint(home + row->StepX * step, at.y()));
        else if (row->StepY != 0)
            MoveInLayout(part, QPoint(at.x(), home + row->StepY * step));
    };
    place(Image, row->HomeImage);
    place(Bar1, row->HomeBar1);
    place(Bar2, row->HomeBar2);
}

void SetSwitches(std::span<const TSwitchData> SwitchTable, std::span<const TSwitch> Switches,
                 std::span<const bool> States)
{
    Q_ASSERT(States.size() >= Switches.size());
    for (std::size_t i = 0; i < Switches.size(); ++i)
        SetSwitch(SwitchTable, Switches[i].Image, Switches[i].Bar1, Switches[i].Bar2, States[i]);
}
