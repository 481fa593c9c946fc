// SPDX-License-Identifier: MIT
// The timing diagram window of a circuit window in step mode: the controls
// that move through the moments of a change (Step, Back, Play with its speed,
// Settle), how long the change takes to settle, and the timing diagram
// (timingdiagram.h) of the nets. A child window of the circuit window, so
// that the circuit window's modal loop leaves it usable; closing it ends step
// mode.
#pragma once

#include <QWidget>

#include <memory>

class TStepMode;
class TTimingDiagram;

namespace Ui {
class TfTiming;
}

class TfTiming : public QWidget
{
    Q_OBJECT

public:
    TfTiming(TStepMode* stepMode, QWidget* circuitWindow);
    ~TfTiming() override;

    TTimingDiagram* diagram() const;
    // Shows the window: the first time beside the circuit window, where the
    // screen has room, afterwards where the student left it.
    void showBeside();

Q_SIGNALS:
    // The student closed the window (its Close button or close box).
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showState();
    void showSpeed();

    std::unique_ptr<Ui::TfTiming> ui;
    TStepMode* m_stepMode;
    QWidget* m_circuitWindow;
    bool m_placed = false;
};
