// SPDX-License-Identifier: MIT
// For the tests: the one way to the program's six windows, by type or by the
// names their data rows use. A window is built on first use, as the program
// builds it, so a test that asks for a window gets the same one that the
// program's own buttons and menus open; a test may build its window set anew
// between rows.
#pragma once

#include "app/help.h"
#include "app/subtractors.h"
#include "app/windowset.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"
#include "circuits/subtractor4f.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QWidget>

#include <type_traits>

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

inline constexpr const char* kWindowNames[] = {
    "main", "help", "half-subtractor", "full-subtractor", "4-bit subtractor", "adder-subtractor"};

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
