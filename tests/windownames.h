// SPDX-License-Identifier: MIT
// For the tests: the program's six windows by the names their data rows use.
// The windows are looked up when asked for, so a test may build its window
// set anew between rows.
#pragma once

#include "addsub4f.h"
#include "help.h"
#include "subtractor1f.h"
#include "subtractor1h.h"
#include "subtractor4f.h"
#include "subtractors.h"

#include <QString>
#include <QWidget>

inline constexpr const char* kWindowNames[] = {
    "main", "help", "half-subtractor", "full-subtractor", "4-bit subtractor", "adder-subtractor"};

// The window of that name in the current window set; null for another name.
inline QWidget* WindowNamed(const QString& name)
{
    QWidget* const windows[] = {fSubtractors,  fHelp,         fSubtractor1h,
                                fSubtractor1f, fSubtractor4f, fAddSub4f};
    for (std::size_t i = 0; i < std::size(kWindowNames); ++i) {
        if (name == QLatin1String(kWindowNames[i]))
            return windows[i];
    }
    return nullptr;
}
