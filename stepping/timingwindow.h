// SPDX-License-Identifier: MIT
// The timing diagram window of a circuit window in step mode: the controls
// that move through the moments of a change (Step, Back, Play with its speed,
// Settle), how long the change takes to settle, and the timing diagram
// (timingdiagram.h) of the nets. A child window of the circuit window, so
// that the circuit window's modal loop leaves it usable. Step mode
// (stepmode.h) makes it, answers its buttons and closes it; closing it ends
// step mode.
#pragma once

#include <QWidget>

#include <memory>

class TCircuitModel;
class TTimingDiagram;

namespace Ui {
class TTimingWindow;
}

class TTimingWindow : public QWidget
{
    Q_OBJECT

public:
    // The diagram of `circuit` beside `circuitWindow`, Play at `speed`.
    TTimingWindow(TCircuitModel* circuit, int speed, QWidget* circuitWindow);
    ~TTimingWindow() override;

    TTimingDiagram* diagram() const;
    // Shows the window beside the circuit window (placement.h), or where the
    // student moved it.
    void showBeside();

    // What Play does now, and the speed it plays at.
    void showPlaying(bool playing);
    void showSpeed(int speed);

Q_SIGNALS:
    // The student pressed a button or moved the speed slider.
    void stepClicked();
    void backClicked();
    void playClicked();
    void settleClicked();
    void speedChosen(int speed);
    // The student closed the window (its Close button or close box).
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Shortens the diagram to the rows it shows.
    void fitToRows();
    void showState();

    std::unique_ptr<Ui::TTimingWindow> ui;
    TCircuitModel* m_circuit;
    bool m_playing = false;
};
