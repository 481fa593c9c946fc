// SPDX-License-Identifier: MIT
// Lighting LEDs and moving switches, in layout pixels at any zoom.
#include "board/ledsandswitches.h"

#include "board/clickarea.h"
#include "board/shape.h"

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

void SetSwitch(std::span<const TSwitchData> SwitchTable, std::size_t Index, const TSwitch& Parts,
               bool On)
{
    Q_ASSERT_X(Index < SwitchTable.size(), "SetSwitch", "a switch without a row in its table");
    if (Index >= SwitchTable.size())
        return;
    const TSwitchData& row = SwitchTable[Index];

    // The click area tells keyboard and screen-reader users whether its
    // switch is closed.
    Parts.ClickArea->setChecked(On);

    // The table is in layout pixels; the parts place themselves at the
    // window's zoom.
    const int step = On ? 10 : 0;
    const auto place = [&](TZoomable* part, int home) {
        const QPoint at = part->layoutGeometry().topLeft();
        if (row.StepX != 0)
            part->moveInLayout(QPoint(home + row.StepX * step, at.y()));
        else if (row.StepY != 0)
            part->moveInLayout(QPoint(at.x(), home + row.StepY * step));
    };
    place(Parts.ClickArea, row.HomeClickArea);
    place(Parts.Lever, row.HomeLever);
    place(Parts.Handle, row.HomeHandle);
}
