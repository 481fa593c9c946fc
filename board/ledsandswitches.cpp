// SPDX-License-Identifier: MIT
#include "common.h"

#include "circuitmodel.h"
#include "shape.h"
#include "zoom.h"

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <cstdlib>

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

void OperateSwitch(TCircuitModel& Circuit, int Index)
{
    Circuit.toggle(Index);
}
