// SPDX-License-Identifier: MIT
// For the window tests: the one way to the program's six windows, by type or
// by the names their data rows use, and what each circuit window must show for
// a setting of its switches, by the arithmetic of tests/oracle.h. A window is
// built on first use, as the program builds it, so a test that asks for a
// window gets the same one that the program's own buttons and menus open; a
// test may build its window set anew between rows.
#pragma once

#include "tests/oracle.h"

#include "app/help.h"
#include "app/subtractors.h"
#include "app/windowset.h"
#include "board/stringgrid.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"
#include "circuits/subtractor4f.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <map>
#include <memory>
#include <type_traits>
#include <utility>

// The window of that type in the current window set.
template <class Window> Window* ProgramWindow()
{
    if constexpr (std::is_same_v<Window, TfSubtractors>)
        return MainWindow();
    else if constexpr (std::is_same_v<Window, TfHelp>)
        return HelpWindow();
    else if constexpr (std::is_same_v<Window, TfSubtractor1h>)
        return Subtractor1hWindow();
    else if constexpr (std::is_same_v<Window, TfSubtractor1f>)
        return Subtractor1fWindow();
    else if constexpr (std::is_same_v<Window, TfSubtractor4f>)
        return Subtractor4fWindow();
    else {
        static_assert(std::is_same_v<Window, TfAddSub4f>, "not one of the program's windows");
        return AddSub4fWindow();
    }
}

inline constexpr const char* kWindowNames[] = {"main",
                                               "help",
                                               oracle::kCircuitNames[0],
                                               oracle::kCircuitNames[1],
                                               oracle::kCircuitNames[2],
                                               oracle::kCircuitNames[3]};

// The window of that name in the current window set; null for another name.
inline QWidget* WindowNamed(const QString& name)
{
    QWidget* (*const windows[])() = {
        [] { return static_cast<QWidget*>(ProgramWindow<TfSubtractors>()); },
        [] { return static_cast<QWidget*>(ProgramWindow<TfHelp>()); },
        [] { return static_cast<QWidget*>(ProgramWindow<TfSubtractor1h>()); },
        [] { return static_cast<QWidget*>(ProgramWindow<TfSubtractor1f>()); },
        [] { return static_cast<QWidget*>(ProgramWindow<TfSubtractor4f>()); },
        [] { return static_cast<QWidget*>(ProgramWindow<TfAddSub4f>()); }};
    for (std::size_t i = 0; i < std::size(kWindowNames); ++i) {
        if (name == QLatin1String(kWindowNames[i]))
            return windows[i]();
    }
    return nullptr;
}

// The windows of that type that live now, whichever set built them: a window
// is built on first use and goes with its set.
template <class Window> QList<QWidget*> LiveWindows()
{
    QList<QWidget*> live;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (qobject_cast<Window*>(window))
            live << window;
    }
    return live;
}

// ---- The circuit windows ----------------------------------------------------------

// The circuit's window in the current window set.
inline TCircuitWindow* CircuitWindow(oracle::Circuit circuit)
{
    return static_cast<TCircuitWindow*>(WindowNamed(QLatin1String(oracle::CircuitName(circuit))));
}

// A window of the circuit of its own, outside any window set.
inline std::unique_ptr<TCircuitWindow> MakeCircuitWindow(oracle::Circuit circuit)
{
    switch (circuit) {
    case oracle::Circuit::HalfSubtractor:
        return std::make_unique<TfSubtractor1h>();
    case oracle::Circuit::FullSubtractor:
        return std::make_unique<TfSubtractor1f>();
    case oracle::Circuit::Subtractor4:
        return std::make_unique<TfSubtractor4f>();
    case oracle::Circuit::AddSub4:
        break;
    }
    return std::make_unique<TfAddSub4f>();
}

// The switches' click areas by object name, in the order of the circuit's
// inputs: A₀…A₃ are imSwitchA1…imSwitchA8 in the 4-bit windows.
inline QStringList SwitchAreaNames(oracle::Circuit circuit)
{
    if (!oracle::IsFourBit(circuit)) {
        QStringList names{"imSwitchA", "imSwitchB"};
        if (circuit == oracle::Circuit::FullSubtractor)
            names << QStringLiteral("imSwitchC");
        return names;
    }
    QStringList names;
    for (const char* input : {"A", "B"})
        for (int weight : {1, 2, 4, 8})
            names << QStringLiteral("imSwitch%1%2").arg(QLatin1String(input)).arg(weight);
    if (circuit == oracle::Circuit::AddSub4)
        names << QStringLiteral("imSwitchM");
    return names;
}

// The switches' click areas in input order; null where one is missing, which
// the caller checks.
inline QList<QAbstractButton*> SwitchAreas(const QWidget* window, oracle::Circuit circuit)
{
    QList<QAbstractButton*> areas;
    for (const QString& name : SwitchAreaNames(circuit))
        areas << window->findChild<QAbstractButton*>(name);
    return areas;
}

// What every LED shows once the circuit has settled at `setting`, by object
// name: lit (true) or dark.
inline std::map<QString, bool> ExpectedLeds(oracle::Circuit circuit, logic::Inputs setting)
{
    using namespace oracle;
    if (!IsFourBit(circuit)) {
        const OneBit one = OneBit::of(setting);
        if (circuit == Circuit::HalfSubtractor)
            return {{"shLedA", one.a == 1},
                    {"shLedB", one.b == 1},
                    {"shLedD", one.d()},
                    {"shLedC", one.borrow()}};
        return {{"shLedA", one.a == 1}, {"shLedB", one.b == 1},     {"shLedC", one.c == 1},
                {"shLedC1", one.c1()},  {"shLedC2", one.c2()},      {"shLedC3", one.c3()},
                {"shLedSout", one.d()}, {"shLedCout", one.borrow()}};
    }
    const FourBit four = FourBit::of(circuit, setting);
    std::map<QString, bool> leds;
    for (int k = 0; k < 4; ++k) {
        leds[QStringLiteral("shLedA%1").arg(1 << k)] = Bit(four.a, k) == 1;
        leds[QStringLiteral("shLedB%1").arg(1 << k)] = Bit(four.b, k) == 1;
        leds[QStringLiteral("shLedS%1").arg(1 << k)] = Bit(four.sum(), k) == 1;
    }
    leds[QStringLiteral("shLedCout")] = four.carryOut();
    if (circuit == Circuit::AddSub4)
        leds[QStringLiteral("shLedM")] = four.subtract;
    return leds;
}

// The LEDs that show a switch's own net.
inline QStringList InputLeds(oracle::Circuit circuit)
{
    switch (circuit) {
    case oracle::Circuit::HalfSubtractor:
        return {"shLedA", "shLedB"};
    case oracle::Circuit::FullSubtractor:
        return {"shLedA", "shLedB", "shLedC"};
    default:
        break;
    }
    QStringList leds;
    for (int weight : {1, 2, 4, 8})
        leds << QStringLiteral("shLedA%1").arg(weight) << QStringLiteral("shLedB%1").arg(weight);
    if (circuit == oracle::Circuit::AddSub4)
        leds << QStringLiteral("shLedM");
    return leds;
}

// What the cells of a 4-bit window's result table (sgSub) show at `setting`,
// (column, row) -> text; every other cell right of the row names and below
// the heading row is empty. Rows 1 to 4: A, B, the result and its 2's complement (for a
// subtraction only), bit 3 leftmost, then the decimal column. The
// adder-subtractor's table has a column before the bits, for the carry of a
// sum past 15. Nothing for the 1-bit windows, whose tables never change.
inline std::map<std::pair<int, int>, QString> ExpectedCells(oracle::Circuit circuit,
                                                            logic::Inputs setting)
{
    std::map<std::pair<int, int>, QString> cells;
    if (!oracle::IsFourBit(circuit))
        return cells;
    // A space and the digit; the number right-aligned in four characters.
    const auto bitCell = [](int value, int bit) {
        return oracle::Bit(value, bit) ? QStringLiteral(" 1") : QStringLiteral(" 0");
    };
    const auto decimalCell = [](int value) { return QStringLiteral("%1").arg(value, 4); };
    const oracle::FourBit four = oracle::FourBit::of(circuit, setting);
    const bool addSub = circuit == oracle::Circuit::AddSub4;
    const int last = addSub ? 5 : 4; // the column of bit 0
    for (int bit = 0; bit < 4; ++bit) {
        cells[{last - bit, 1}] = bitCell(four.a, bit);
        cells[{last - bit, 2}] = bitCell(four.b, bit);
        cells[{last - bit, 3}] = bitCell(four.sum(), bit);
        if (four.subtract)
            cells[{last - bit, 4}] = bitCell(four.twosComplement(), bit);
    }
    if (addSub && !four.subtract && four.carryOut())
        cells[{1, 3}] = QStringLiteral(" 1");
    cells[{last + 1, 1}] = decimalCell(four.a);
    cells[{last + 1, 2}] = decimalCell(four.b);
    cells[{last + 1, 3}] = decimalCell(four.result());
    return cells;
}

// A circuit window of its own, opened as the main window opens it, with the
// switches of `closed` closed by clicks on their click areas.
class OpenedCircuit
{
public:
    OpenedCircuit(oracle::Circuit circuit, logic::Inputs closed)
        : window(MakeCircuitWindow(circuit))
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            QTest::qFail("the window did not show", __FILE__, __LINE__);
            return;
        }
        const QList<QAbstractButton*> areas = SwitchAreas(window.get(), circuit);
        for (int k = 0; k < areas.size(); ++k) {
            if (!((closed >> k) & 1U))
                continue;
            if (!areas[k]) {
                QTest::qFail(
                    qPrintable(QStringLiteral("no click area ") + SwitchAreaNames(circuit)[k]),
                    __FILE__, __LINE__);
                return;
            }
            QTest::mouseClick(areas[k], Qt::LeftButton);
        }
        m_open = true;
    }

    // Whether it showed with its switches closed; when not, the test has
    // failed already, and the caller's QVERIFY stops it.
    bool isOpen() const { return m_open; }

    // A switch's click area by object name, or null.
    QAbstractButton* area(const QString& name) const
    {
        return window->findChild<QAbstractButton*>(name);
    }

    // Rests the mouse at a point of the client area, as Qt asks for a
    // tooltip: the request goes to the widget under the mouse and up to the
    // window.
    void hover(QPoint point) const
    {
        QWidget* target = window->childAt(point);
        if (!target)
            target = window.get();
        const QPoint global = window->mapToGlobal(point);
        QHelpEvent event(QEvent::ToolTip, target->mapFromGlobal(global), global);
        QApplication::sendEvent(target, &event);
    }

    std::unique_ptr<TCircuitWindow> window;

private:
    bool m_open = false;
};

// Where a 4-bit window's result table differs from ExpectedCells, over every
// cell right of the row names and below the heading row ("cell (2, 4) is
// ' 0', not ' 1'"); empty when it shows what it must.
inline QString ResultTableDifference(const TStringGrid& grid, oracle::Circuit circuit,
                                     logic::Inputs setting)
{
    const auto cells = ExpectedCells(circuit, setting);
    const int columns = circuit == oracle::Circuit::AddSub4 ? 6 : 5;
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= columns; ++col) {
            const auto it = cells.find({col, row});
            const QString expected = it == cells.end() ? QString() : it->second;
            if (grid.cell(col, row) != expected)
                return QStringLiteral("cell (%1, %2) is '%3', not '%4'")
                    .arg(col)
                    .arg(row)
                    .arg(grid.cell(col, row), expected);
        }
    }
    return {};
}
