// SPDX-License-Identifier: MIT
// The keys of step mode and the speeds of Play. Step mode gives its keys to
// the circuit window and to the timing diagram window, whose buttons name
// them in their tooltips and whose slider offers the speeds.
#pragma once

#include <QKeySequence>

#include <array>

// Turns step mode on and off.
QKeySequence StepModeKey();
// One gate delay later, and earlier.
QKeySequence StepKey();
QKeySequence BackKey();
// Play or pause.
QKeySequence PlayKey();
// To the settled moment, and to moment 0.
QKeySequence SettleKey();
QKeySequence RestartKey();

// The speeds of Play, slowest first: seconds from one moment to the next.
inline constexpr std::array<double, 5> kSecondsPerDelay = {2, 1, 0.5, 0.25, 0.1};
inline constexpr int kDefaultSpeed = 2;
