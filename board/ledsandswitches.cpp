// SPDX-License-Identifier: MIT
// Lighting LEDs and moving switches, in layout pixels at any zoom.
#include "board/ledsandswitches.h"

#include "board/clickarea.h"
#include "board/shape.h"

#include <QString>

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

void SetSwitch(std::span<const TSwitchData> SwitchTable, TClickArea* ClickArea, TShape* Lever,
               TShape* Handle, bool On)
{
    const QString name = ClickArea->objectName().mid(2);
    const TSwitchData* row = nullptr;
    for (const TSwitchData& candidate : SwitchTable) {
        if (name == QLatin1StringView(candidate.Name.data(), qsizetype(candidate.Name.size())))
            row = &candidate;
    }
    Q_ASSERT_X(row, "SetSwitch", "a click area without a row in its switch table");
    if (!row)
        return;

    // The click area tells keyboard and screen-reader users whether its
    // switch is closed.
    ClickArea->setChecked(On);

    // The table is in layout pixels; the parts place themselves at the
    // window's zoom.
    const int step = On ? 10 : 0;
    const auto place = [&](TZoomable* part, int home) {
        const QPoint at = part->layoutGeometry().topLeft();
        if (row->StepX != 0)
            part->moveInLayout(QPoint(home + row->StepX * step, at.y()));
        else if (row->StepY != 0)
            part->moveInLayout(QPoint(at.x(), home + row->StepY * step));
    };
    place(ClickArea, row->HomeClickArea);
    place(Lever, row->HomeLever);
    place(Handle, row->HomeHandle);
}

void SetSwitches(std::span<const TSwitchData> SwitchTable, std::span<const TSwitch> Switches,
                 std::span<const bool> States)
{
    Q_ASSERT(States.size() >= Switches.size());
    for (std::size_t i = 0; i < Switches.size(); ++i)
        SetSwitch(SwitchTable, Switches[i].ClickArea, Switches[i].Lever, Switches[i].Handle,
                  States[i]);
}
