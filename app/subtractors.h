// SPDX-License-Identifier: MIT
// The main window: four short descriptions of the circuits, each with the
// button that opens its window, and the File, Exercises and Help menus.
// Closing it ends the program.
#pragma once

#include "logic/exercisefile.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class TfSubtractors;
}

class TCircuitWindow;
class TWindowProvider;

class TfSubtractors : public QMainWindow
{
    Q_OBJECT

public:
    // The main window, opening the windows that `windows` gives it.
    explicit TfSubtractors(TWindowProvider* windows = nullptr, QWidget* parent = nullptr);
    ~TfSubtractors() override;

    // Opens the circuit window of `set`'s circuit with the set beside it, as
    // the Exercises menu does with the built-in set.
    void openExercises(logic::ExerciseSet set, const QString& source);
    // The same from a file (the command line's --exercises); a file with a
    // fault opens nothing and says, in one message, which line is wrong.
    void openExercisesFile(const QString& path);

private:
    void FormCreate();
    void btSubtractor1hClick();
    void btSubtractor1fClick();
    void btSubtractor4fClick();
    void btAddSub4fClick();
    void mFileExitClick();
    void mHelpHelpClick();
    void mHelpAboutClick();
    // Opens a circuit window as its button does, with its exercises beside it.
    void mExercisesClick(TCircuitWindow* window);

    std::unique_ptr<Ui::TfSubtractors> ui;
    TWindowProvider* m_windows;
};
