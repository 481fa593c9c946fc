// SPDX-License-Identifier: MIT
// Step mode's keys: keys that nothing else in a circuit window uses. Tab,
// Space and Enter operate the switches, Ctrl+Plus, Ctrl+Minus and Ctrl+0
// zoom, Ctrl+C copies and Ctrl+E opens the exercises.
#include "stepping/stepkeys.h"

QKeySequence StepModeKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_T);
}

QKeySequence StepKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Right);
}

QKeySequence BackKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Left);
}

QKeySequence PlayKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_P);
}

QKeySequence SettleKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_End);
}

QKeySequence RestartKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Home);
}
